vitaforge_add_test(tst_resumeexport ${CMAKE_CURRENT_LIST_DIR}/tst_resumeexport.cpp)
target_link_libraries(tst_resumeexport PRIVATE Qt6::Gui QuaZip::QuaZip)
vitaforge_add_test(tst_docxexport ${CMAKE_CURRENT_LIST_DIR}/tst_docxexport.cpp)
target_link_libraries(tst_docxexport PRIVATE Qt6::Gui QuaZip::QuaZip)
