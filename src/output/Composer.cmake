target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ResumeComposer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeComposer.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeDesign.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeDesign.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeStyle.h
    ${CMAKE_CURRENT_LIST_DIR}/SectionHeading.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SectionHeading.h
)
