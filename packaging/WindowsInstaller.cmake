# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# The Windows installer, velbrask-<version>-win64.msi: windows/MakeMsi.cmake
# builds it with wixl once CPack has made the zip, from the same staged files,
# and puts it beside the zip.
velbrask_release_file(msi windows-packages "\\.msi$")
if(NOT msi STREQUAL "${CPACK_PACKAGE_FILE_NAME}.msi")
  message(FATAL_ERROR "The installer takes the zip's name, ${CPACK_PACKAGE_FILE_NAME}.msi, not ${msi}")
endif()
find_program(WIXL wixl REQUIRED)
# finish_msi.py opens the installer with msitools' library; its type
# library is found here only for the release's tools file to name it.
file(GLOB typelib_folders LIST_DIRECTORIES true /usr/lib/*/girepository-1.0 /usr/lib/girepository-1.0)
find_file(LIBMSI_TYPELIB Libmsi-1.0.typelib HINTS ${typelib_folders} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PYTHON3)
  message(FATAL_ERROR "The installer needs Debian's python3 with python3-gi")
endif()
set(CPACK_VELBRASK_WIXL ${WIXL})
set(CPACK_VELBRASK_MSI_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/windows/velbrask.wxs)
set(CPACK_VELBRASK_FINISH_MSI ${CMAKE_CURRENT_SOURCE_DIR}/windows/finish_msi.py)
set(CPACK_VELBRASK_ICON ${PROJECT_SOURCE_DIR}/ui/icon/velbrask.ico)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/MakeMsi.cmake)

