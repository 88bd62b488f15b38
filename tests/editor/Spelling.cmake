# Spell checking in the text editors, over a fake dictionary.
vitaforge_add_test(tst_spellcheck tst_spellcheck.cpp)
target_link_libraries(tst_spellcheck PRIVATE vitaforge_gui)
