# Paging the résumé: the page arithmetic, the pages painted into PDF, the PDF
# export, and printing and its preview through the scripted user interface.
add_library(vitaforge_paging_testing STATIC
    ${CMAKE_CURRENT_LIST_DIR}/PagingDocuments.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PagingDocuments.h
    ${CMAKE_CURRENT_LIST_DIR}/PdfContents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PdfContents.h
)
target_include_directories(vitaforge_paging_testing PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vitaforge_paging_testing PUBLIC vitaforge_core)

vitaforge_add_test(tst_resumepagelayout tst_resumepagelayout.cpp)
vitaforge_add_test(tst_resumepages tst_resumepages.cpp)
target_link_libraries(tst_resumepages PRIVATE vitaforge_paging_testing)
vitaforge_add_test(tst_resumeprinting tst_resumeprinting.cpp)
target_link_libraries(tst_resumeprinting PRIVATE vitaforge_paging_testing vitaforge_gui)

# Every design in every paged output: fields in reading order, clean text,
# page breaks, metadata.
vitaforge_add_test(tst_resumedesigns tst_resumedesigns.cpp FullResume.cpp FullResume.h)
target_link_libraries(tst_resumedesigns PRIVATE vitaforge_paging_testing QuaZip::QuaZip)
vitaforge_add_test(tst_pdftextmap tst_pdftextmap.cpp)
