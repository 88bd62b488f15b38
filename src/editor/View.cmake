# The editor view: the tab sheet of the résumé's pages.
target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/DesignCombo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignCombo.h
    ${CMAKE_CURRENT_LIST_DIR}/DesignThumbnail.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DesignThumbnail.h
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPage.h
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPaper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PreviewPaper.h
    ${CMAKE_CURRENT_LIST_DIR}/TitleRow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TitleRow.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgePropertySheet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgePropertySheet.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeView.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeView.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeViewOutput.cpp
)
