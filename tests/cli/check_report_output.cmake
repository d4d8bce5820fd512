# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Runs velbrask-report as a user would and checks its bytes, its usage and
# version texts and its error paths. EMULATOR and ENVIRONMENT (NAME=VALUE
# pairs) are optional lists separated by '|'.
cmake_minimum_required(VERSION 3.25)
file(READ "${EXPECTED}" expected)
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
string(REPLACE "|" ";" ENVIRONMENT "${ENVIRONMENT}")

function(run_report)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${EMULATOR} "${REPORT}" ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

run_report()
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "report differs from ${EXPECTED} (exit ${rc}):\n${out}\n${err}")
endif()

foreach(help -h --help)
  run_report(${help})
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: velbrask-report")
    message(FATAL_ERROR "${help} gave exit ${rc}:\n${out}")
  endif()
endforeach()

foreach(version -V --version)
  run_report(${version})
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "velbrask-report ${VERSION}\n")
    message(FATAL_ERROR "${version} gave exit ${rc}: '${out}'")
  endif()
endforeach()

# The wrong argument is the one named, with its control characters escaped.
function(check_wrong_argument named)
  run_report(${ARGN})
  string(FIND "${err}" "unexpected argument '${named}'" found)
  string(ASCII 27 escape)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR found EQUAL -1 OR err MATCHES "${escape}")
    message(FATAL_ERROR "'${ARGN}' gave exit ${rc}, stdout '${out}', stderr '${err}'")
  endif()
endfunction()
string(ASCII 27 escape)
check_wrong_argument(--frobnicate --frobnicate)
check_wrong_argument(extra --help extra)
check_wrong_argument("\\x1B[2J" "${escape}[2J")
# Typed as text, it must not read as the escape above.
check_wrong_argument("\\x5Cx1B[2J" "\\x1B[2J")

# --next DATE: when the sub-modem is next on sale. A date it cannot read, or
# a wrong use of the option, is a usage error on standard error alone.
# Rows: exit status | standard output | what standard error says | the
# arguments, separated by ^. %3B stands for a semicolon, which would split
# the list.
set(next_rows
  "0|На 16.03.3305: ближайшая продажа суб-модема — 12.06.3305, через 88 дней%3B затем 18.06.3305, через 94 дня, и 19.06.3305, через 95 дней.\n||--next^16.03.3305"
  "0|На 16.03.3305: ближайшая продажа суб-модема — 12.06.3305, через 88 дней%3B затем 18.06.3305, через 94 дня, и 19.06.3305, через 95 дней.\n||--next=16,03,3305"
  "0|На 18.06.3305: суб-модем продаётся в этот же день%3B затем 19.06.3305, через 1 день, и 08.08.3305, через 51 день.\n||--next^ 18.6.3305 "
  "0|На 09.01.3310: начиная с 17.02.3310, через 39 дней, суб-модем продаётся каждый день.\n||--next^09.01.3310"
  "2||cannot read the date '31.04.3305': April has 30 days\nUsage: |--next^31.04.3305"
  "2||cannot read the date '29.02.3300': February 3300 has 28 days\nUsage: |--next^29.02.3300"
  "2||cannot read the date '16.13.3305': there is no month 13|--next^16.13.3305"
  "2||cannot read the date '16/03/3305': the day, month and year are separated by full stops|--next^16/03/3305"
  "2||cannot read the date '\\x1Bc': it is not a date in the form dd.mm.yyyy|--next^${escape}c"
  "2||cannot read the date '': it is not a date|--next="
  "2||option '--next' needs a date\nUsage: |--next"
  "2||option '--next' is given twice\nUsage: |--next^1.1.3305^--next=2.2.3305")
foreach(row IN LISTS next_rows)
  string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)[|]([^|]*)$" matched "${row}")
  set(status "${CMAKE_MATCH_1}")
  string(REPLACE "%3B" ";" expected_out "${CMAKE_MATCH_2}")
  set(expected_err "${CMAKE_MATCH_3}")
  string(REPLACE "^" ";" arguments "${CMAKE_MATCH_4}")
  run_report(${arguments})
  string(FIND "${err}" "${expected_err}" found)
  if(NOT rc EQUAL status OR NOT out STREQUAL expected_out OR found EQUAL -1 OR err MATCHES "${escape}"
     OR (status EQUAL 0 AND NOT err STREQUAL ""))
    message(SEND_ERROR "'${arguments}' gave exit ${rc}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

# Standard output that takes nothing: a failure with the system's reason for
# it, not an answer. Rows: arguments (none, or one) and what could not be
# written.
if(EXISTS /dev/full)
  foreach(row "|the report" "--help|the usage" "--version|the version" "--next=16.03.3305|the answer")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 arguments)
    list(GET row 1 what)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${EMULATOR} "${REPORT}" ${arguments}
      OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 1 OR NOT err STREQUAL "velbrask-report: cannot write ${what} to standard output: No space left on device\n")
      message(FATAL_ERROR "'${arguments}' on a full standard output gave exit ${rc}, stderr '${err}'")
    endif()
  endforeach()
endif()
