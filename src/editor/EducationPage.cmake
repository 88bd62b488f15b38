# The education page and its entry dialog.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AddEditEducationDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AddEditEducationDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/EducationLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EducationLibrary.h
    ${CMAKE_CURRENT_LIST_DIR}/EducationPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EducationPage.h
)
