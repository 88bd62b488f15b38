target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DocxDocumentPart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxDocumentPart.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxExport.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxParts.h
    ${CMAKE_CURRENT_LIST_DIR}/DocxXmlWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocxXmlWriter.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeExport.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumeFileName.h
)
