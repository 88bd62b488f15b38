# Installing Vitaforge, and its Debian package (cpack -G DEB, or
# scripts/package). The layout is the usual one under the prefix: the two
# programs in bin/, the shipped data in share/vitaforge/ (where an installed
# program looks for it, see ShippedDataFolder), the icon theme's files, the
# desktop entry and the template file type.
include(GNUInstallDirs)

install(TARGETS vitaforge vitaforge-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
    ${PROJECT_SOURCE_DIR}/resources/Database.xml
    "${PROJECT_SOURCE_DIR}/resources/Help How-to-use.rtf"
    "${PROJECT_SOURCE_DIR}/resources/Help Contribute.rtf"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/vitaforge)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/vitaforge.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/vitaforge.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${VITAFORGE_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants its copyright file and the compressed changelog of a native
# package in the package's documentation folder, and compressed manual pages.
set(debianDir ${CMAKE_BINARY_DIR}/debian)
set(compressed ${debianDir}/changelog.gz ${debianDir}/vitaforge.1.gz ${debianDir}/vitaforge-cli.1.gz)
add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${debianDir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/resources/debian/changelog
            ${PROJECT_SOURCE_DIR}/resources/man/vitaforge.1
            ${PROJECT_SOURCE_DIR}/resources/man/vitaforge-cli.1 ${debianDir}
    COMMAND gzip -9nf ${debianDir}/changelog ${debianDir}/vitaforge.1 ${debianDir}/vitaforge-cli.1
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/debian/changelog
            ${PROJECT_SOURCE_DIR}/resources/man/vitaforge.1
            ${PROJECT_SOURCE_DIR}/resources/man/vitaforge-cli.1
    VERBATIM)
add_custom_target(vitaforge_package_docs ALL DEPENDS ${compressed})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${debianDir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vitaforge)
install(FILES ${debianDir}/vitaforge.1.gz ${debianDir}/vitaforge-cli.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vitaforge)
set(CPACK_PACKAGE_VENDOR Kavello)
set(CPACK_PACKAGE_CONTACT "Vitaforge maintainers <maintainers@vitaforge.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "résumé builder with ready-made content for each profession")
set(CPACK_PACKAGE_DESCRIPTION
    "Vitaforge builds a résumé from ready-made objectives, summaries, skills, job\n"
    "duties and personal qualities for the profession a job seeker chooses. The\n"
    "résumé can be previewed, printed and saved as RTF, PDF, ODT, DOCX, text or\n"
    "JSON Resume. A profession editor and an import from XML, text, RTF, Word and\n"
    "INI files grow the professions library. vitaforge-cli does the same from the\n"
    "command line.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vitaforge.example/)
# The libraries come from dpkg-shlibdeps; Qt's platform plugins, the fonts the
# résumé is laid out with and the spelling dictionary are not linked, so they
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-crosextra-carlito")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
