# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# A Windows program as shipped: Windows' current protections switched on,
# and version information that names the program, its version and its
# copyright.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
foreach(flag HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT TERMINAL_SERVICE_AWARE)
  if(NOT headers MATCHES "DllCharacteristics[^\n]*\n(\t+[A-Z_]+\n)*\t+${flag}\n")
    message(SEND_ERROR "${PROGRAM} is not ${flag}")
  endif()
endforeach()

execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -O rc OUTPUT_VARIABLE resources RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${WINDRES} could not read the resources of ${PROGRAM}")
endif()
get_filename_component(file_name ${PROGRAM} NAME)
# windres writes the copyright sign as an escape of its own choosing.
foreach(value
    "\"FileVersion\", \"${VERSION}\""
    "\"ProductVersion\", \"${VERSION}\""
    "\"OriginalFilename\", \"${file_name}\""
    "\"LegalCopyright\", L?\"[^\"]+ ${COPYRIGHT}, MIT License\"")
  if(NOT resources MATCHES "VALUE ${value}\n")
    message(SEND_ERROR "${PROGRAM}'s version information lacks ${value}")
  endif()
endforeach()
