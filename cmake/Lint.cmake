# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# clang-tidy over every translation unit of the project as the build compiles
# it, with the checks .clang-tidy names, and over the headers of the source
# tree. Included before the first target: a target takes the setting when it
# is made.
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)

function(regex_escape text variable)
  string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The headers of the source tree, but not those that uic and moc write into a
# build tree inside it (the presets build in build/): a first folder of any
# name but the build tree's, in the regular expressions clang-tidy takes,
# which have no negation.
regex_escape("${PROJECT_SOURCE_DIR}" source_tree)
set(folder "[^/]+")
file(RELATIVE_PATH build_tree ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
if(NOT build_tree MATCHES "^\\.\\./")
  string(REGEX REPLACE "/.*" "" build_folder "${build_tree}")
  # Each alternative: the build folder's first letters, then another letter
  # or the end of the name; or its whole name, then more.
  string(LENGTH "${build_folder}" length)
  math(EXPR last "${length} - 1")
  set(other_names)
  foreach(at RANGE 0 ${last})
    string(SUBSTRING "${build_folder}" 0 ${at} same)
    string(SUBSTRING "${build_folder}" ${at} 1 next)
    regex_escape("${same}" same)
    regex_escape("${next}" next)
    list(APPEND other_names "${same}([^${next}/][^/]*)?")
  endforeach()
  regex_escape("${build_folder}" whole)
  list(APPEND other_names "${whole}[^/]+")
  list(JOIN other_names "|" folder)
endif()
set(CMAKE_CXX_CLANG_TIDY ${CLANG_TIDY} --quiet "--header-filter=^${source_tree}/(${folder})/")

if(WIN32)
  # clang reads the cross compiler's commands; it needs the target and the
  # C++ library headers that g++ finds by itself (its own C headers it has).
  list(APPEND CMAKE_CXX_CLANG_TIDY --extra-arg=--target=${VELBRASK_TARGET_TRIPLE})
  foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(directory MATCHES "/c\\+\\+")
      list(APPEND CMAKE_CXX_CLANG_TIDY --extra-arg=-isystem${directory})
    endif()
  endforeach()
  # The Win32 API passes handles through integers (WPARAM, LPARAM, LONG_PTR),
  # declares handles as pointer typedefs, returns BOOL as int, and changes a
  # window's state through handles that a const method can still use.
  list(APPEND CMAKE_CXX_CLANG_TIDY
    --checks=-performance-no-int-to-ptr,-misc-misplaced-const,-readability-implicit-bool-conversion,-readability-make-member-function-const)
endif()

# What the build writes (moc, uic and rcc output) is not the project's to
# lint; clang-tidy wants at least one check, so one that never fires there.
file(WRITE ${PROJECT_BINARY_DIR}/.clang-tidy "Checks: '-*,misc-unused-alias-decls'\n")
