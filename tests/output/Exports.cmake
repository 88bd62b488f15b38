vitaforge_add_test(tst_resumeexport ${CMAKE_CURRENT_LIST_DIR}/tst_resumeexport.cpp)
target_link_libraries(tst_resumeexport PRIVATE Qt6::Gui QuaZip::QuaZip)
# A résumé styled by hand, as a design styles one, for the Word export's tests.
add_library(vitaforge_styled_resume_testing STATIC
    ${CMAKE_CURRENT_LIST_DIR}/WordStyledResume.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WordStyledResume.h
)
target_include_directories(vitaforge_styled_resume_testing PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vitaforge_styled_resume_testing PUBLIC vitaforge_core)

vitaforge_add_test(tst_docxexport ${CMAKE_CURRENT_LIST_DIR}/tst_docxexport.cpp)
target_link_libraries(tst_docxexport PRIVATE Qt6::Gui QuaZip::QuaZip vitaforge_styled_resume_testing)
vitaforge_add_test(tst_docxlibreoffice ${CMAKE_CURRENT_LIST_DIR}/tst_docxlibreoffice.cpp)
target_link_libraries(tst_docxlibreoffice PRIVATE vitaforge_styled_resume_testing vitaforge_paging_testing)
vitaforge_add_test(tst_odtexport ${CMAKE_CURRENT_LIST_DIR}/tst_odtexport.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OdtContents.cpp ${CMAKE_CURRENT_LIST_DIR}/OdtContents.h
    ${CMAKE_CURRENT_LIST_DIR}/StyledResume.cpp ${CMAKE_CURRENT_LIST_DIR}/StyledResume.h)
target_link_libraries(tst_odtexport PRIVATE Qt6::Gui QuaZip::QuaZip)
vitaforge_add_test(tst_odtlibreoffice ${CMAKE_CURRENT_LIST_DIR}/tst_odtlibreoffice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StyledResume.cpp ${CMAKE_CURRENT_LIST_DIR}/StyledResume.h)
target_link_libraries(tst_odtlibreoffice PRIVATE vitaforge_paging_testing)
