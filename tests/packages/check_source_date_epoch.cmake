# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# cmake -P check_source_date_epoch.cmake: the time a build stores, from each
# place it can come from, in a source tree of each kind.
# With -D SOURCE_DIR=..., prints the time for that tree and the environment.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SourceDateEpoch.cmake)
if(DEFINED SOURCE_DIR)
  velbrask_source_date_epoch(epoch ${SOURCE_DIR})
  message(NOTICE "epoch=${epoch}")
  return()
endif()

execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# No repository around the scratch folder counts.
set(ENV{GIT_CEILING_DIRECTORIES} ${scratch})
# tree | what cmake/commit-time holds | a commit at this time, or none
set(trees "archive|1234567890|" "clone|$Format:%ct$|1500000000" "copy|$Format:%ct$|")
foreach(tree IN LISTS trees)
  string(REPLACE "|" ";" tree "${tree}")
  list(GET tree 0 name)
  list(GET tree 1 commit_time)
  list(GET tree 2 committed)
  file(WRITE ${scratch}/${name}/cmake/commit-time "${commit_time}\n")
  if(committed)
    foreach(step "init --quiet" "add --all" "-c user.name=test -c user.email=test@localhost commit --quiet -m test")
      separate_arguments(step UNIX_COMMAND "${step}")
      execute_process(COMMAND ${CMAKE_COMMAND} -E env GIT_COMMITTER_DATE=@${committed} GIT_AUTHOR_DATE=@${committed}
        git -C ${scratch}/${name} ${step} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
endforeach()

string(TIMESTAMP before "%s" UTC)
# tree | SOURCE_DATE_EPOCH, or UNSET | the time, NOW for the time of the call, or the error
set(cases
  "archive|1700000000|1700000000"
  "archive||1234567890"
  "archive|UNSET|1234567890"
  "clone||1500000000"
  "clone|UNSET|1500000000"
  "copy|UNSET|NOW"
  "clone|12ab|SOURCE_DATE_EPOCH is \"12ab\": it must be a whole number"
  "clone| 1700000000|must be a whole number")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 given)
  list(GET case 2 wanted)
  if(given STREQUAL "UNSET")
    set(environment --unset=SOURCE_DATE_EPOCH)
  else()
    set(environment "SOURCE_DATE_EPOCH=${given}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment}
    ${CMAKE_COMMAND} -D SOURCE_DIR=${scratch}/${name} -P ${CMAKE_CURRENT_LIST_FILE}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
  string(TIMESTAMP after "%s" UTC)
  set(got "")
  if(output MATCHES "epoch=([0-9]+)")
    set(got ${CMAKE_MATCH_1})
  endif()
  if(wanted STREQUAL "NOW")
    if(NOT status EQUAL 0 OR got LESS before OR got GREATER after)
      set(wrong TRUE)
    endif()
  elseif(wanted MATCHES "^[0-9]+$")
    if(NOT status EQUAL 0 OR NOT got STREQUAL wanted)
      set(wrong TRUE)
    endif()
  elseif(status EQUAL 0 OR NOT output MATCHES "${wanted}")
    set(wrong TRUE)
  endif()
  if(wrong)
    message(SEND_ERROR "the ${name} tree, SOURCE_DATE_EPOCH '${given}': wanted ${wanted}, got status ${status}:\n${output}")
    math(EXPR failures "${failures} + 1")
    unset(wrong)
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})
list(LENGTH cases count)
message(STATUS "${count} cases, ${failures} wrong")
