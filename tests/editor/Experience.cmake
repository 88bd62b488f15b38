# The experience page and its job dialog.
vitaforge_add_test(tst_addeditexperiencedlg ${CMAKE_CURRENT_LIST_DIR}/tst_addeditexperiencedlg.cpp)
target_link_libraries(tst_addeditexperiencedlg PRIVATE vitaforge_gui)
vitaforge_add_test(tst_experiencepage ${CMAKE_CURRENT_LIST_DIR}/tst_experiencepage.cpp)
target_link_libraries(tst_experiencepage PRIVATE vitaforge_gui)
