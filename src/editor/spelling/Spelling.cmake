# Spell checking in the text editors: the underlines, the context menu and the
# call that attaches both.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SpellCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellCheck.h
    ${CMAKE_CURRENT_LIST_DIR}/SpellHighlighter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellHighlighter.h
    ${CMAKE_CURRENT_LIST_DIR}/SpellingMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellingMenu.h
    ${CMAKE_CURRENT_LIST_DIR}/SpellingMenuFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellingMenuFilter.h
)
