# The education page and its entry dialog.
vitaforge_add_test(tst_addediteducationdlg ${CMAKE_CURRENT_LIST_DIR}/tst_addediteducationdlg.cpp)
target_link_libraries(tst_addediteducationdlg PRIVATE vitaforge_gui)

vitaforge_add_test(tst_educationpage ${CMAKE_CURRENT_LIST_DIR}/tst_educationpage.cpp)
target_link_libraries(tst_educationpage PRIVATE vitaforge_gui)
