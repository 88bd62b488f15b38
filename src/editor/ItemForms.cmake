# What the contact page and the item dialogs share: form rows with their red
# stars, and the month, year and country lists.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CountryList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CountryList.h
    ${CMAKE_CURRENT_LIST_DIR}/FormRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormRows.h
    ${CMAKE_CURRENT_LIST_DIR}/MonthList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MonthList.h
    ${CMAKE_CURRENT_LIST_DIR}/YearList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/YearList.h
)
