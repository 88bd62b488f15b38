target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DocxExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxExport.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxMainDocument.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxMainDocument.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxPackage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxPackage.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxXmlWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxXmlWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeRtfOptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeRtfOptions.h
)
