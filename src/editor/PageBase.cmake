# The page base and the suggestion-list pair.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeViewPage.cpp
)
