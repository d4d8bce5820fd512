# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# The zip for Windows players: one folder with both programs, stripped, their
# licence, the notices for what they contain and a read-me in Russian and
# English.
velbrask_install_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
configure_file(windows/README.txt README.txt @ONLY)
velbrask_install_text(${CMAKE_CURRENT_BINARY_DIR}/README.txt README.txt)
# What the programs contain, as the cross compiler finds it when it links
# them statically: its C++ and GCC runtime, and the mingw-w64 start-up code
# and threads.
set(linked)
foreach(file libstdc++.a libgcc.a libwinpthread.a crt2.o)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${file}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND linked ${path})
endforeach()
velbrask_third_party_notices(DESTINATION ${VELBRASK_INSTALL_DOCDIR}
  INTRODUCTION "velbrask.exe and velbrask-report.exe are built with Debian's mingw-w64 cross
compiler and contain, linked in:
- the mingw-w64 runtime and its winpthreads library, under the licences its
  copyright file gives below;
- GCC's libstdc++ and libgcc, under the GNU GPL version 3 with the GCC
  Runtime Library Exception.
Their copyright and licences as Debian records them follow, with the packages
that hold them, and then the text of the GNU GPL version 3."
  LINKED ${linked} LICENSES GPL-3)

set(CPACK_GENERATOR ZIP)
velbrask_release_file(zip windows-packages "\\.zip$")
string(REGEX REPLACE "\\.zip$" "" CPACK_PACKAGE_FILE_NAME ${zip})
set(CPACK_VELBRASK_AUTHENTICODE ${CMAKE_CURRENT_SOURCE_DIR}/windows/authenticode.sh)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/SignPrograms.cmake)
set(CPACK_VELBRASK_MAKE_ZIP ${CMAKE_CURRENT_SOURCE_DIR}/make_zip.py)
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/windows/MakeZip.cmake)
