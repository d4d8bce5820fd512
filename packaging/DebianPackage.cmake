# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# The .deb, by Debian's rules: the desktop entry, the metadata and the icons
# for the desktop; the copyright file, changelog and manual pages Debian asks
# of every package; lintian has nothing to say of it.
set(app_id ${VELBRASK_APP_ID})
install(FILES ${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The release it describes is the project's version.
configure_file(${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The theme's sizes, as ui/icon/icons.txt gives them.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/icon/icons.txt theme_icons REGEX " theme$")
foreach(icon IN LISTS theme_icons)
  string(REPLACE " " ";" icon "${icon}")
  list(GET icon 0 name)
  list(GET icon 1 size)
  install(FILES ${PROJECT_SOURCE_DIR}/ui/icon/${name} DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/ui/icon/velbrask.svg DESTINATION ${icon_theme}/scalable/apps RENAME ${app_id}.svg)

# A licence as the body of a machine-readable copyright file's field: from
# its first words on, each line indented, blank lines as " .".
function(debian_field_body file first_words variable)
  file(READ ${file} text)
  string(FIND "${text}" "${first_words}" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${file} does not hold \"${first_words}\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  set(${variable} "${text}" PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()
debian_field_body(${PROJECT_SOURCE_DIR}/LICENSE "Permission is hereby granted" mit_text)
debian_field_body(${PROJECT_SOURCE_DIR}/ui/font/OFL.txt "SIL OPEN FONT LICENSE" ofl_text)
configure_file(debian/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

velbrask_third_party_notices(DESTINATION ${CMAKE_INSTALL_DOCDIR}
  INTRODUCTION "velbrask links to Qt 6 (the libraries named below), under the GNU LGPL
version 3 (or the GNU GPL version 2 or 3), as packaged by Debian. Its
copyright and licences as Debian records them follow; the licence texts are in
/usr/share/common-licenses."
  PROGRAMS velbrask LIBRARIES "^libQt6")

# Compressed as Debian's tools do: the most, and without a name or time.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(page velbrask velbrask-report)
  configure_file(man/${page}.1.in man/${page}.1 @ONLY)
  list(APPEND compressed man/${page}.1)
endforeach()
configure_file(debian/changelog changelog COPYONLY)
list(APPEND compressed changelog)
list(TRANSFORM compressed APPEND .gz OUTPUT_VARIABLE compressed_files)
foreach(file IN LISTS compressed)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP} -9nkf ${file}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endforeach()
add_custom_target(debian_documents ALL DEPENDS ${compressed_files})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/velbrask.1.gz ${CMAKE_CURRENT_BINARY_DIR}/man/velbrask-report.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
velbrask_release_file(CPACK_DEBIAN_FILE_NAME deb "\\.deb$")
# A tool for a game's players, not a game: Debian keeps the games section
# for games, installed in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own words (the box's context menu) in the user's language, and the
# window native on a Wayland desktop, sharp at any scale, rather than drawn
# through Xwayland (or not at all where that is missing).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# Its folders as Debian has them: an install makes each with the builder's
# umask, whatever CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS says.
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/FolderModes.cmake)
# Its Installed-Size and its members' modes, whatever file system staged it.
set(CPACK_VELBRASK_FINISH_DEB ${CMAKE_CURRENT_SOURCE_DIR}/debian/finish_deb.py)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/FinishDeb.cmake)
