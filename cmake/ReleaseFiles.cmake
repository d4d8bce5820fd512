# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_release_file(OUT WORKFLOW PATTERN [VERSION version]): the name of
# the one file that WORKFLOW makes for the release and whose name matches
# PATTERN, as packaging/release_files.txt names it, for VERSION (by
# default the project's). The builds name what they make by it, and the
# tests find it by it.
function(velbrask_release_file out workflow pattern)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "VERSION" "")
  if(NOT arg_VERSION)
    set(arg_VERSION ${PROJECT_VERSION})
  endif()
  set(list ${PROJECT_SOURCE_DIR}/packaging/release_files.txt)
  file(STRINGS ${list} lines REGEX "^${workflow} ")
  string(REPLACE " " ";" fields "${lines}")
  list(SUBLIST fields 2 -1 files)
  list(FILTER files INCLUDE REGEX "${pattern}")
  list(LENGTH files count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${list} names ${count} files of the ${workflow} workflow like ${pattern}, not one")
  endif()
  string(REPLACE VERSION ${arg_VERSION} name "${files}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()
