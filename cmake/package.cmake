# The Debian package zeloran_<version>_amd64.deb (cpack -G DEB in the build folder, or
# scripts/package.sh): the programs in /usr/bin, their data in /usr/share/zeloran (where
# programFilesFolder() finds it), a menu entry with the program's icon, AppStream metadata.
set(PACKAGE_DIR ${CMAKE_SOURCE_DIR}/package)
set(PACKAGE_BUILD_DIR ${CMAKE_BINARY_DIR}/package)
install(TARGETS zeloran zeloran-cli zeloran-book RUNTIME DESTINATION bin)
install(FILES ${VERSE_DB} ${BOOK_TEMPLATE_FILES} DESTINATION share/zeloran/data)
install(FILES ${PACKAGE_DIR}/zeloran.desktop DESTINATION share/applications)
install(FILES ${PACKAGE_DIR}/zeloran.svg DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${PACKAGE_DIR}/com.zeloran.Zeloran.metainfo.xml ${PACKAGE_BUILD_DIR}/com.zeloran.Zeloran.metainfo.xml @ONLY)
install(FILES ${PACKAGE_BUILD_DIR}/com.zeloran.Zeloran.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGE_DIR}/copyright DESTINATION share/doc/zeloran)
install(FILES ${PACKAGE_DIR}/zeloran.lintian-overrides DESTINATION share/lintian/overrides RENAME zeloran)
# Debian wants the changelog and the manual pages compressed, and reproducibly (-n: no name,
# no time stamp).
set(PACKAGE_GZ_FILES)
foreach(doc changelog:share/doc/zeloran man/zeloran.1:share/man/man1 man/zeloran-cli.1:share/man/man1
            man/zeloran-book.1:share/man/man1)
  string(REPLACE ":" ";" doc ${doc})
  list(GET doc 0 source)
  list(GET doc 1 destination)
  get_filename_component(name ${source} NAME)
  configure_file(${PACKAGE_DIR}/${source} ${PACKAGE_BUILD_DIR}/${name} @ONLY)
  add_custom_command(
    OUTPUT ${PACKAGE_BUILD_DIR}/${name}.gz
    COMMAND gzip -9nc ${PACKAGE_BUILD_DIR}/${name} > ${PACKAGE_BUILD_DIR}/${name}.gz
    DEPENDS ${PACKAGE_BUILD_DIR}/${name})
  install(FILES ${PACKAGE_BUILD_DIR}/${name}.gz DESTINATION ${destination})
  list(APPEND PACKAGE_GZ_FILES ${PACKAGE_BUILD_DIR}/${name}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${PACKAGE_GZ_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeloran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zeloran_<version>_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zeloran developers <maintainers@zeloran.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zeloran.com)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writes Quran verses into the document you are editing")
# CPack indents each line and writes an empty line as Debian's " ." itself.
set(CPACK_PACKAGE_DESCRIPTION "A desktop assistant for Arabic writers. Type a short command in a LibreOffice
Writer document (a sura and a verse number, a range, a whole sura or a
phrase), select it and copy it: Zeloran replaces it with the exact Uthmani
verse text, in its own character styles, between brackets, followed by the
reference in the text, as a footnote or as an endnote.

The package holds the desktop program, the command line zeloran-cli, the
exegesis book tool zeloran-book, the verse database and four book templates.")
# The libraries the programs link (Qt, SQLite, libzip, fontconfig, the office's UNO
# libraries) come from dpkg-shlibdeps; the rest is what the program drives or draws with:
# a visible Writer (on GTK 3 for a desktop session) and the fonts that stand in for the
# program's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libreoffice-writer, libreoffice-gtk3 | libreoffice-kf5 | libreoffice-qt5, fonts-hosny-amiri")
include(CPack)

# The installed package's end-to-end check (tests/package), run by scripts/package.sh after
# installing: not a test of the build, so not in CTest.
if(TARGET GTest::gtest)
  add_executable(zeloran-tests-package EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/package/InstalledProgramTest.cpp
                 ${CMAKE_SOURCE_DIR}/tests/support/Shell.cpp)
  target_include_directories(zeloran-tests-package PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(zeloran-tests-package PRIVATE zeloran_writer nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
endif()
