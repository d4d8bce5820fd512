# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# clang-tidy over every translation unit of the project as the build compiles
# it, with the checks .clang-tidy names, and over the headers of the source
# tree. Included before the first target: a target takes the setting when it
# is made.
find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14 REQUIRED)

# The headers of the source folders, not those that uic and moc write into a
# build tree inside the source tree (the presets build in build/).
string(REGEX REPLACE "[][.*+?^$()|\\]" "\\\\\\0" source_tree "${PROJECT_SOURCE_DIR}")
set(header_filter "^${source_tree}/(schedule|command_line|cli|ui|bench|tests)/")
set(CMAKE_CXX_CLANG_TIDY ${CLANG_TIDY} --quiet "--header-filter=${header_filter}")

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
