target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ListBuilderPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListBuilderPage.h
)
