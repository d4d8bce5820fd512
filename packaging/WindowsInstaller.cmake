# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# The Windows installer, velbrask-<version>-win64.msi: windows/MakeMsi.cmake
# builds it with wixl once CPack has made the zip, from the same staged files,
# and puts it beside the zip.
find_program(WIXL wixl REQUIRED)
# Debian's own Python, which has the GObject bindings of msitools' library;
# another on the PATH may not.
find_program(PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CPACK_VELBRASK_WIXL ${WIXL})
set(CPACK_VELBRASK_PYTHON ${PYTHON3})
set(CPACK_VELBRASK_MSI_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/windows/velbrask.wxs)
set(CPACK_VELBRASK_FINISH_MSI ${CMAKE_CURRENT_SOURCE_DIR}/windows/finish_msi.py)
set(CPACK_VELBRASK_ICON ${PROJECT_SOURCE_DIR}/ui/icon/velbrask.ico)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/MakeMsi.cmake)

