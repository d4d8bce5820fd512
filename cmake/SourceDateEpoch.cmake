# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Reproducible by default: every step that stores a time (rcc for the Qt
# resources, the linker for a Windows program's header, CPack for archive
# members) stores SOURCE_DATE_EPOCH, and when the environment does not set it
# at configure time, the last commit's time: from git, or in a source
# archive, where git archive wrote it into commit-time.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/commit-time archived_commit_time LIMIT_COUNT 1)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VELBRASK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
elseif(archived_commit_time MATCHES "^[0-9]+$")
  set(VELBRASK_SOURCE_DATE_EPOCH ${archived_commit_time})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
      OUTPUT_VARIABLE VELBRASK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()

if(NOT VELBRASK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(STATUS "No SOURCE_DATE_EPOCH and no commit to take it from: builds store the time they run")
  return()
endif()
set(launcher "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VELBRASK_SOURCE_DATE_EPOCH}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${launcher}")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${launcher}")
# CPack reads this file before it writes an archive.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake CONTENT
  "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${VELBRASK_SOURCE_DATE_EPOCH})\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
