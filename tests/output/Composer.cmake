vitaforge_add_test(tst_resumecomposer ${CMAKE_CURRENT_LIST_DIR}/tst_resumecomposer.cpp)
target_link_libraries(tst_resumecomposer PRIVATE Qt6::Gui)
