# Tests: ContactPage
vitaforge_add_test(tst_contactinfopage ${CMAKE_CURRENT_LIST_DIR}/tst_contactinfopage.cpp)
target_link_libraries(tst_contactinfopage PRIVATE vitaforge_gui)
