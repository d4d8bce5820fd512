# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# clang-tidy over every translation unit of the project as the build compiles
# it, with the checks .clang-tidy names, and over the headers of the source
# tree. Included before the first target: a target takes the setting when it
# is made.
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)

# Most of clang-tidy's time goes to matching over the headers a file
# includes, Qt's and GoogleTest's, once per file. A unity build's file
# includes its target's sources, so it pays that once per target; but some
# checks look only at the file compiled itself, and would miss those
# sources. Two builds can share the work: one runs those checks on each
# file, the other the rest on its unity files.
set(VELBRASK_LINT_PART all CACHE STRING
  "The checks clang-tidy runs: all; per-file, those that see only the file compiled; unity, the others")
set_property(CACHE VELBRASK_LINT_PART PROPERTY STRINGS all per-file unity)
# The static analyzer's path-sensitive checks, and unused using and alias
# declarations. A source file included is what a unity build's file is
# made of, so neither part looks for one; the Windows build, which lints
# all, still does.
set(per_file_checks clang-analyzer-* misc-unused-using-decls misc-unused-alias-decls)
if(VELBRASK_LINT_PART STREQUAL "per-file")
  if(CMAKE_UNITY_BUILD)
    message(FATAL_ERROR "VELBRASK_LINT_PART=per-file needs each source compiled as its own file: CMAKE_UNITY_BUILD is on")
  endif()
  # Every module's checks off but the analyzer's, which the .clang-tidy
  # files still turn on or off (the tests' keeps it off); then the two
  # declaration checks on.
  execute_process(COMMAND ${CLANG_TIDY} --list-checks --checks=* OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "\n +[a-z0-9]+-" modules "${listed}")
  list(TRANSFORM modules REPLACE "\n +([a-z0-9]+)-" "-\\1-*")
  list(REMOVE_DUPLICATES modules)
  list(REMOVE_ITEM modules "-clang-*")
  list(REMOVE_ITEM per_file_checks clang-analyzer-*)
  list(JOIN modules "," checks)
  list(JOIN per_file_checks "," on)
  set(lint_checks "--checks=${checks},${on}")
elseif(VELBRASK_LINT_PART STREQUAL "unity")
  if(NOT CMAKE_UNITY_BUILD)
    message(FATAL_ERROR "VELBRASK_LINT_PART=unity needs CMAKE_UNITY_BUILD on")
  endif()
  list(TRANSFORM per_file_checks PREPEND "-")
  list(JOIN per_file_checks "," checks)
  string(APPEND checks ",-bugprone-suspicious-include")
  set(lint_checks "--checks=${checks}")
elseif(NOT VELBRASK_LINT_PART STREQUAL "all")
  message(FATAL_ERROR "VELBRASK_LINT_PART is all, per-file or unity, not '${VELBRASK_LINT_PART}'")
endif()

# The headers of the source folders, not those that uic and moc write into a
# build tree inside the source tree (the presets build in build/).
string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" source_tree "${PROJECT_SOURCE_DIR}")
set(header_filter "^${source_tree}/(schedule|command_line|cli|ui|bench|tests)/")
set(CMAKE_CXX_CLANG_TIDY ${CLANG_TIDY} --quiet "--header-filter=${header_filter}" ${lint_checks})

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

# A file in the build tree takes the project's checks, as a unity build's
# file must; but what moc and rcc write there is not the project's to lint.
# clang-tidy wants at least one check: one for Objective-C, which never
# fires there, beside those that the part linted adds. Deferred until every
# target is made.
configure_file(${PROJECT_SOURCE_DIR}/.clang-tidy ${PROJECT_BINARY_DIR}/.clang-tidy COPYONLY)
function(velbrask_leave_generated_sources_unlinted directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(moc ${target} AUTOMOC)
    get_target_property(rcc ${target} AUTORCC)
    if(moc OR rcc)
      get_target_property(binary_dir ${target} BINARY_DIR)
      file(WRITE ${binary_dir}/${target}_autogen/.clang-tidy "Checks: '-*,objc-avoid-nserror-init'\n")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    velbrask_leave_generated_sources_unlinted(${subdirectory})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL velbrask_leave_generated_sources_unlinted ${PROJECT_SOURCE_DIR})
