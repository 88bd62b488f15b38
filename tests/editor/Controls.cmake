# Tests: Controls
vitaforge_add_test(tst_dragdroplist ${CMAKE_CURRENT_LIST_DIR}/tst_dragdroplist.cpp)
target_link_libraries(tst_dragdroplist PRIVATE vitaforge_gui)
