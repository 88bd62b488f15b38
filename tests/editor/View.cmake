# The editor view with its tab sheet, and templates edited through the pages.
vitaforge_add_test(tst_vitaforgeview tst_vitaforgeview.cpp)
target_link_libraries(tst_vitaforgeview PRIVATE vitaforge_gui)

# The Preview page and the view's output commands.
vitaforge_add_test(tst_previewpage tst_previewpage.cpp)
target_link_libraries(tst_previewpage PRIVATE vitaforge_gui QuaZip::QuaZip)
