# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_release_folder(WORKFLOW OUT): the folder of the source tree that
# the workflow preset WORKFLOW leaves its release files in, as
# packaging/release_files.txt says.
function(velbrask_release_folder workflow out)
  set(list ${PROJECT_SOURCE_DIR}/packaging/release_files.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(STRINGS ${list} lines REGEX "^${workflow} ")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${list} has ${count} lines for the workflow ${workflow}, not one")
  endif()
  string(REGEX REPLACE "^${workflow} +([^ ]+) .*" "\\1" folder "${lines}")
  set(${out} ${folder} PARENT_SCOPE)
endfunction()
