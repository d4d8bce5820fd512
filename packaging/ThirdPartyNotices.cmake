# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_third_party_notices(DESTINATION dir INTRODUCTION text
#   [PROGRAMS target... LIBRARIES regex] [LINKED file...] [LICENSES name...]):
# CPack, and nothing else, puts THIRD-PARTY-NOTICES.txt into DESTINATION:
# the copyright files of the Debian packages that hold what the programs were
# built with (the shared libraries the PROGRAMS need whose names match
# LIBRARIES, and the LINKED files), then the full texts of the LICENSES named.
# Only packaging asks Debian's package database, so the programs still build
# where there is none.
# Found here as well as by CPack, so that the release's tools file names it.
find_program(DPKG_QUERY dpkg-query)

function(velbrask_third_party_notices)
  cmake_parse_arguments(PARSE_ARGV 0 notices "" "DESTINATION;INTRODUCTION;LIBRARIES" "PROGRAMS;LINKED;LICENSES")
  set(programs)
  foreach(target IN LISTS notices_PROGRAMS)
    list(APPEND programs "$<TARGET_FILE:${target}>")
  endforeach()
  set(settings ${CMAKE_CURRENT_BINARY_DIR}/ThirdPartyNotices-settings.cmake)
  file(GENERATE OUTPUT ${settings} CONTENT "set(notices_output [==[${notices_DESTINATION}/THIRD-PARTY-NOTICES.txt]==])
set(notices_introduction [==[${notices_INTRODUCTION}]==])
set(notices_programs [==[${programs}]==])
set(notices_libraries [==[${notices_LIBRARIES}]==])
set(notices_linked [==[${notices_LINKED}]==])
set(notices_licenses [==[${notices_LICENSES}]==])
set(notices_windows_text ${WIN32})
include([==[${PROJECT_SOURCE_DIR}/cmake/WindowsText.cmake]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeThirdPartyNotices.cmake]==])
")
  set(CPACK_PRE_BUILD_SCRIPTS ${CPACK_PRE_BUILD_SCRIPTS} ${settings} PARENT_SCOPE)
endfunction()
