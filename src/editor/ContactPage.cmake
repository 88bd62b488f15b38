# The contact info page.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ContactBlockLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactBlockLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/ContactInfoPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactInfoPage.h
    ${CMAKE_CURRENT_LIST_DIR}/ContactRequiredFields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactRequiredFields.h
    ${CMAKE_CURRENT_LIST_DIR}/StateList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StateList.h
)
