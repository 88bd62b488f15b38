# The page base, the suggestion-list pair with its own-words box, and the
# undo history the pages record their changes in.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OwnWordsBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OwnWordsBox.h
    ${CMAKE_CURRENT_LIST_DIR}/OwnWordsLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OwnWordsLibrary.h
    ${CMAKE_CURRENT_LIST_DIR}/PageChangeCommand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PageChangeCommand.h
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionListPair.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionListPair.h
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionPairLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionPairLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/UndoBaseline.h
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UndoHistory.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeViewPage.cpp
)
