# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Reproducible by default: every step that stores a time (rcc for the Qt
# resources, the linker for a Windows program's header, the site's zip, CPack
# for the .deb, the zip and the installer) stores one time, chosen here at
# configure time.

# velbrask_source_date_epoch(OUT SOURCE_DIR): SOURCE_DATE_EPOCH from the
# environment, unless empty; else the last commit's time that git archive
# wrote into SOURCE_DIR/cmake/commit-time; else git's; else the time of this
# call.
function(velbrask_source_date_epoch out source_dir)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch STREQUAL "")
    if(NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\": it must be a whole number of seconds since 1970")
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
    return()
  endif()
  file(STRINGS ${source_dir}/cmake/commit-time epoch LIMIT_COUNT 1)
  if(NOT epoch MATCHES "^[0-9]+$")
    find_program(GIT_EXECUTABLE git)
    set(epoch "")
    if(GIT_EXECUTABLE)
      execute_process(COMMAND ${GIT_EXECUTABLE} -C ${source_dir} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(NOT epoch MATCHES "^[0-9]+$")
    string(TIMESTAMP epoch "%s" UTC)
    message(STATUS "No SOURCE_DATE_EPOCH and no commit to take it from: builds store the time of this configure")
  endif()
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
velbrask_source_date_epoch(VELBRASK_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR})
set(launcher "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELBRASK_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${launcher}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${launcher}")
# CPack reads this file before it writes a package, and runs the installer's
# script with its environment.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake CONTENT
  "set(ENV{SOURCE_DATE_EPOCH} ${VELBRASK_SOURCE_DATE_EPOCH})\n")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
