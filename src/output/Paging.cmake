# Paging the résumé: the page and print rectangles, the pages painted on any
# paged device, and the PDF export are core; printing asks for a printer and
# goes into vitaforge_gui.
target_sources(vitaforge_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/PagedResume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PagedResume.h
    ${CMAKE_CURRENT_LIST_DIR}/PdfExport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfTextMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfTextMap.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumePrintCopy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumePrintCopy.h
    ${CMAKE_CURRENT_LIST_DIR}/PdfExport.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumePageLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumePageLayout.h
    ${CMAKE_CURRENT_LIST_DIR}/ResumePagePainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumePagePainter.h
)
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ResumePrinting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResumePrinting.h
)
