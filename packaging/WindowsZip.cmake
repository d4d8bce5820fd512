# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# The zip for Windows players: one folder with both programs, stripped, their
# licence, the notices for what they contain and a read-me in Russian and
# English.
velbrask_install_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
configure_file(windows/README.txt README.txt @ONLY)
velbrask_install_text(${CMAKE_CURRENT_BINARY_DIR}/README.txt README.txt)
velbrask_third_party_notices(${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt
  "velbrask.exe and velbrask-report.exe are built with Debian's mingw-w64 cross
compiler and contain, linked in:
- the mingw-w64 runtime and its winpthreads library (mingw-w64-x86-64-dev),
  under the licences its copyright file gives below;
- GCC's libstdc++ and libgcc (g++- and gcc-mingw-w64-x86-64-posix), under the
  GNU GPL version 3 with the GCC Runtime Library Exception.
Their copyright and licences as Debian records them follow, and then the text
of the GNU GPL version 3."
  PACKAGES mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix
  LICENSES GPL-3)
velbrask_install_text(${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt THIRD-PARTY-NOTICES.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME velbrask-${PROJECT_VERSION}-win64)
