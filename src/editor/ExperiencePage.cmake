# The experience page and its job dialog.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/AddEditExperienceDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AddEditExperienceDlg.h
    ${CMAKE_CURRENT_LIST_DIR}/AddEditExperienceDlgControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperiencePage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperiencePage.h
    ${CMAKE_CURRENT_LIST_DIR}/ExperiencePageControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperiencePageMoves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperienceRequiredFields.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExperienceRequiredFields.h
)
