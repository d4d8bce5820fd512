# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# clang-tidy over the project's own sources as this build compiles them, and
# (in the native build) clang-format over all of them.
find_program(CLANG_TIDY_RUNNER NAMES run-clang-tidy run-clang-tidy-14 REQUIRED)

if(WIN32)
  # clang reads the cross compiler's commands; it needs the target and the
  # C++ library headers that g++ finds by itself (its own C headers it has).
  file(GLOB lint_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/win32/*.cpp)
  set(tidy_arguments -extra-arg=--target=${VELBRASK_TARGET_TRIPLE})
  foreach(directory IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(directory MATCHES "/c\\+\\+")
      list(APPEND tidy_arguments -extra-arg=-isystem${directory})
    endif()
  endforeach()
else()
  file(GLOB_RECURSE lint_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/schedule/*.cpp ${PROJECT_SOURCE_DIR}/cli/*.cpp ${PROJECT_SOURCE_DIR}/ui/qt/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.cpp)

  find_program(CLANG_FORMAT NAMES clang-format clang-format-14 REQUIRED)
  file(GLOB_RECURSE format_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/schedule/*.cpp ${PROJECT_SOURCE_DIR}/schedule/*.h ${PROJECT_SOURCE_DIR}/cli/*.cpp
    ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h)
  add_test(NAME lint.clang_format COMMAND ${CLANG_FORMAT} --dry-run --Werror ${format_sources})
endif()

add_test(NAME lint.clang_tidy
  COMMAND ${CLANG_TIDY_RUNNER} -quiet -p ${PROJECT_BINARY_DIR} ${tidy_arguments} ${lint_sources})
