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
  "2||option '--next' is given twice\nUsage: |--next^1.1.3305^--next=2.2.3305"
  "2||cannot read the date '31.04.3305': April has 30 days\nUsage: |--calendar^31.04.3305"
  "2||cannot read the date '': it is not a date|--calendar="
  "2||option '--calendar' is given twice|--calendar^--calendar"
  "2||options '--next' and '--calendar' cannot be given together|--calendar^--next^1.1.3305")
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

# --calendar [DATE]: the sale days month by month, '*' on each, '+' on the
# one from which every day; for a DATE, '@' on it, '>' on the sales its
# answer names and '.' on the days before it. Piped, plain characters.
# Rows: the arguments, separated by ^ | texts the output holds | texts it
# must not, each list separated by ~.
set(calendar_rows
  "--calendar|\n                            3305\n~ Пн  Вт  Ср  Чт  Пт  Сб  Вс      Пн  Вт\
~ 15  16  17  18* 19* 20  21\n~ 17+ 18* 19*~\n\n* продажа\n+ с этого дня — каждый день\n|@~>~ваша дата~${escape}"
  "--calendar^16.03.3305|. 9 .10 .11 .12 .13 .14 .15*~\n@16  17  18  19  20  21  22 ~ 11 >12* 13 ~ 17 >18*>19* 20 \
~@ ваша дата\n> ближайшая продажа\n. до вашей даты\n\nНа 16.03.3305: ближайшая продажа суб-модема — 12.06.3305\
|${escape}"
  "--calendar=18.6.3305|@18*>19*|>18*")
foreach(row IN LISTS calendar_rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 arguments)
  list(GET row 1 held)
  list(GET row 2 not_held)
  string(REPLACE "^" ";" arguments "${arguments}")
  run_report(${arguments})
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(SEND_ERROR "'${arguments}' gave exit ${rc}, stderr '${err}'")
  endif()
  string(REPLACE "~" ";" held "${held}")
  foreach(text IN LISTS held)
    string(FIND "${out}" "${text}" found)
    if(found EQUAL -1)
      message(SEND_ERROR "'${arguments}' does not print '${text}':\n${out}")
    endif()
  endforeach()
  string(REPLACE "~" ";" not_held "${not_held}")
  foreach(text IN LISTS not_held)
    string(FIND "${out}" "${text}" found)
    if(NOT found EQUAL -1)
      message(SEND_ERROR "'${arguments}' prints '${text}':\n${out}")
    endif()
  endforeach()
endforeach()

# On a terminal the marks are coloured too, unless NO_COLOR or a dumb
# terminal says not to. script(1) gives the program a terminal.
find_program(SCRIPT script)
if(SCRIPT AND NOT EMULATOR)
  # environment | whether coloured
  foreach(row "TERM=xterm|1" "TERM=xterm^NO_COLOR=1|0" "TERM=dumb|0")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 terminal)
    list(GET row 1 coloured)
    string(REPLACE "^" ";" terminal "${terminal}")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=NO_COLOR ${ENVIRONMENT} ${terminal}
        ${SCRIPT} -qec "'${REPORT}' --calendar 16.03.3305" /dev/null
      OUTPUT_VARIABLE out RESULT_VARIABLE rc)
    string(FIND "${out}" "${escape}[30;42;30;43m>12*${escape}[0m" found)
    string(FIND "${out}" "${escape}" any)
    if(NOT rc EQUAL 0 OR NOT out MATCHES "На 16.03.3305"
       OR (coloured AND found EQUAL -1) OR (NOT coloured AND NOT any EQUAL -1))
      message(SEND_ERROR "on a terminal with ${terminal}, exit ${rc}, coloured ${coloured}:\n${out}")
    endif()
  endforeach()
endif()

# Standard output that takes nothing: a failure with the system's reason for
# it, not an answer. Rows: arguments (none, or one) and what could not be
# written.
if(EXISTS /dev/full)
  foreach(row "|the report" "--help|the usage" "--version|the version" "--next=16.03.3305|the answer"
              "--calendar|the calendar")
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
