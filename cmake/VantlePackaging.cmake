# What an installation holds, and the Debian package made of it (`make
# package`, CPack's DEB generator): one list of files, the install rules
# below and in src/App and src/Theming, and one version, the project's.
#
# The package installs to /usr. Its library dependencies are read off the
# binary by dpkg-shlibdeps; the QML modules it loads at run time are not in
# the binary, so cmake/VantlePackageDepends.cmake finds them when the
# package is made, from the QML imports of the tree, and names the Debian
# packages that hold them.
include(GNUInstallDirs)

# A summary the desktop entry, the AppStream metadata, the manual page and
# the package share (the project's DESCRIPTION).
set(VANTLE_SUMMARY "${PROJECT_DESCRIPTION}")

configure_file(data/com.vantle.app.desktop.in "${PROJECT_BINARY_DIR}/data/com.vantle.app.desktop" @ONLY)
configure_file(data/com.vantle.app.metainfo.xml.in "${PROJECT_BINARY_DIR}/data/com.vantle.app.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/data/com.vantle.app.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/data/com.vantle.app.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/data/icons/com.vantle.app.svg" "${PROJECT_SOURCE_DIR}/data/icons/com.vantle.app-symbolic.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The manual page is written from the built binary's --help and --version,
# so it cannot say other than the program does.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(vantle_manpage "${PROJECT_BINARY_DIR}/data/vantle.1.gz")
add_custom_command(
  OUTPUT "${vantle_manpage}"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/cmake/vantle-manpage.py" "$<TARGET_FILE:vantle>" "${VANTLE_SUMMARY}"
    "${VANTLE_RELEASE_DATE}" "${vantle_manpage}"
  DEPENDS vantle "${PROJECT_SOURCE_DIR}/cmake/vantle-manpage.py"
  COMMENT "Writing the manual page from vantle --help"
  VERBATIM)
add_custom_target(vantle_manpage ALL DEPENDS "${vantle_manpage}")
install(FILES "${vantle_manpage}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(VANTLE_PACKAGE_MAINTAINER "Vantle developers <developers@vantle.app>" CACHE STRING "The Maintainer field of the Debian package")
# What a Debian package must carry beside the program: its copyright and a
# changelog, gzipped with no time stamp so the same tree makes the same file.
execute_process(
  COMMAND "${Python3_EXECUTABLE}" -c "import datetime,email.utils,sys; print(email.utils.format_datetime(datetime.datetime.fromisoformat(sys.argv[1]).replace(tzinfo=datetime.timezone.utc)))"
    "${VANTLE_RELEASE_DATE}"
  OUTPUT_VARIABLE VANTLE_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/package/copyright "${PROJECT_BINARY_DIR}/data/package/copyright" COPYONLY)
configure_file(data/package/changelog.in "${PROJECT_BINARY_DIR}/data/package/changelog" @ONLY)
file(READ "${PROJECT_BINARY_DIR}/data/package/changelog" vantle_changelog)
string(SHA256 vantle_changelog_hash "${vantle_changelog}")
set(vantle_changelog_gz "${PROJECT_BINARY_DIR}/data/package/changelog.gz")
add_custom_command(
  OUTPUT "${vantle_changelog_gz}"
  COMMAND Python3::Interpreter -c
    "import gzip,sys; d=open(sys.argv[1],'rb').read(); f=open(sys.argv[2],'wb'); g=gzip.GzipFile(filename='',mode='wb',fileobj=f,compresslevel=9,mtime=0); g.write(d); g.close(); f.close()"
    "${PROJECT_BINARY_DIR}/data/package/changelog" "${vantle_changelog_gz}"
  DEPENDS "${PROJECT_BINARY_DIR}/data/package/changelog"
  VERBATIM)
add_custom_target(vantle_package_docs ALL DEPENDS "${vantle_changelog_gz}")
install(FILES "${PROJECT_BINARY_DIR}/data/package/copyright" "${vantle_changelog_gz}"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/vantle")

# `cmake --install` and cpack install what is built; they do not build the
# whole tree (tests, benchmarks) first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantle)
set(CPACK_PACKAGE_VENDOR "Vantle")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VANTLE_SUMMARY}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTLE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description (the synopsis is the summary), at most 80 columns a line.
set(CPACK_PACKAGE_DESCRIPTION
  "Vantle drops a panel out of a drawn notch at the top centre of the screen:\ntoday's agenda, due reminders, recent notes, clipboard history, a focus timer\nand one-line quick add, with a main window for calendars, reminders, notes,\ncontacts and the clipboard.")
# Data the views draw with, found by name at run time: the interface's
# typeface, the sidebar tagline's handwriting face, the emoji font and
# Unicode's emoji list for the emoji palette. The app runs without them, in
# fallback faces and without the emoji list.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-inter, fonts-dancingscript, fonts-noto-color-emoji, unicode-data")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/VantlePackageDepends.cmake")
configure_file(cmake/VantlePackageDepends.cmake.in "${PROJECT_BINARY_DIR}/VantlePackageDepends.cmake" @ONLY)
include(CPack)
