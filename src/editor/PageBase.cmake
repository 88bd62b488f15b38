# The page base and the suggestion-list pair.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionListPair.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionListPair.h
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionPairLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SuggestionPairLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeViewPage.cpp
)
