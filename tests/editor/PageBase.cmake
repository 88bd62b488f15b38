# Tests: PageBase
vitaforge_add_test(tst_pagebase ${CMAKE_CURRENT_LIST_DIR}/tst_pagebase.cpp)
target_link_libraries(tst_pagebase PRIVATE vitaforge_gui)
vitaforge_add_test(tst_suggestionlistpair ${CMAKE_CURRENT_LIST_DIR}/tst_suggestionlistpair.cpp)
target_link_libraries(tst_suggestionlistpair PRIVATE vitaforge_gui)
