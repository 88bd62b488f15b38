target_sources(vitaforge_gui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgePage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgePage.h
    ${CMAKE_CURRENT_LIST_DIR}/VitaforgeViewPage.h
)
