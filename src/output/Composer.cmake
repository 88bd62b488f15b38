target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ResumeComposer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeComposer.h
    ${CMAKE_CURRENT_LIST_DIR}/SectionHeading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SectionHeading.h
)
