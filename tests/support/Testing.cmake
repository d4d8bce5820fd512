# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_add_test(NAME name TIMEOUT seconds [ISOLATED] [ENVIRONMENT NAME=VALUE...]
#                   [WORKING_DIRECTORY dir] [PROPERTIES name value...] COMMAND command...)
# Every test has a deadline that fits it. An ISOLATED test, one that starts a
# window, runs with none of the caller's desktop (isolated.sh) and only the
# ENVIRONMENT it names; another inherits the caller's, ENVIRONMENT added.
set(VELBRASK_ISOLATED ${CMAKE_CURRENT_LIST_DIR}/isolated.sh)
function(velbrask_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 test "ISOLATED" "NAME;TIMEOUT;WORKING_DIRECTORY"
    "ENVIRONMENT;PROPERTIES;COMMAND")
  if(NOT test_TIMEOUT)
    message(FATAL_ERROR "test ${test_NAME} has no TIMEOUT")
  endif()
  set(command ${test_COMMAND})
  if(test_ISOLATED)
    set(command ${VELBRASK_ISOLATED} ${test_ENVIRONMENT} ${command})
  endif()
  if(NOT test_WORKING_DIRECTORY)
    set(test_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${test_NAME} COMMAND ${command} WORKING_DIRECTORY ${test_WORKING_DIRECTORY})
  set_tests_properties(${test_NAME} PROPERTIES TIMEOUT ${test_TIMEOUT} ${test_PROPERTIES})
  if(test_ENVIRONMENT AND NOT test_ISOLATED)
    set_property(TEST ${test_NAME} PROPERTY ENVIRONMENT ${test_ENVIRONMENT})
  endif()
endfunction()
