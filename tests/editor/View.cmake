# The editor view with its tab sheet, and templates edited through the pages.
vitaforge_add_test(tst_vitaforgeview tst_vitaforgeview.cpp)
target_link_libraries(tst_vitaforgeview PRIVATE vitaforge_gui)
