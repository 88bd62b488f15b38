target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.h
)
