#The education page, its entry dialog and the lists the item dialogs share.
target_sources(
    vitaforge_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR} /
    AddEditEducationDlg.cpp ${CMAKE_CURRENT_LIST_DIR} /
    AddEditEducationDlg.h ${CMAKE_CURRENT_LIST_DIR} / CountryList.cpp ${CMAKE_CURRENT_LIST_DIR} /
    CountryList.h ${CMAKE_CURRENT_LIST_DIR} / EducationLibrary.cpp ${CMAKE_CURRENT_LIST_DIR} /
    EducationLibrary.h ${CMAKE_CURRENT_LIST_DIR} / EducationPage.cpp ${CMAKE_CURRENT_LIST_DIR} /
    EducationPage.h ${CMAKE_CURRENT_LIST_DIR} / EducationPageLayout.cpp ${CMAKE_CURRENT_LIST_DIR} /
    EducationPageLayout.h ${CMAKE_CURRENT_LIST_DIR} / YearList.cpp ${CMAKE_CURRENT_LIST_DIR} /
    YearList.h)
