# Runs velbrask-report as a user would and checks its bytes, its usage text
# and its error paths. EMULATOR and ENVIRONMENT (NAME=VALUE pairs) are
# optional lists separated by '|'.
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

run_report(--help)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^Usage: velbrask-report")
  message(FATAL_ERROR "--help gave exit ${rc}:\n${out}")
endif()

run_report(--frobnicate)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "unexpected argument '--frobnicate'")
  message(FATAL_ERROR "a wrong argument gave exit ${rc}, stdout '${out}', stderr '${err}'")
endif()

# Standard output that takes nothing: a failure, not a report.
if(EXISTS /dev/full)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${EMULATOR} "${REPORT}"
    OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 1 OR NOT err MATCHES "cannot write the report")
    message(FATAL_ERROR "a full standard output gave exit ${rc}, stderr '${err}'")
  endif()
endif()
