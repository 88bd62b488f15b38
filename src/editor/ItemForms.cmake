# What the contact page, the item pages and their dialogs share: form rows
# with their red stars, the month, year and country lists, the buttons of a
# suggestion-list pair, and the frame of the education and experience pages.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ColourContrast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ColourContrast.h
    ${CMAKE_CURRENT_LIST_DIR}/ComboSelection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComboSelection.h
    ${CMAKE_CURRENT_LIST_DIR}/CountryList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CountryList.h
    ${CMAKE_CURRENT_LIST_DIR}/EditTextStart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditTextStart.h
    ${CMAKE_CURRENT_LIST_DIR}/FormRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormRows.h
    ${CMAKE_CURRENT_LIST_DIR}/ItemPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemPage.h
    ${CMAKE_CURRENT_LIST_DIR}/ItemPageLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemPageLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/ListPairButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ListPairButton.h
    ${CMAKE_CURRENT_LIST_DIR}/MonthList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MonthList.h
    ${CMAKE_CURRENT_LIST_DIR}/RequiredStar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequiredStar.h
    ${CMAKE_CURRENT_LIST_DIR}/YearList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/YearList.h
)
