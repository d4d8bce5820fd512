# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# Run by CPack once it has gathered the files, before it packs them: one
# byte of the read-me changed, its length kept, as a build of the same
# version with another file would have.
file(GLOB_RECURSE readme "${CPACK_TEMPORARY_DIRECTORY}/*README.txt")
list(LENGTH readme found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "no one README.txt to change: ${readme}")
endif()
# The first Velbrask becomes Welbrask; sed keeps the Windows line ends.
execute_process(COMMAND sed -i "0,/Velbrask/s//Welbrask/" "${readme}" COMMAND_ERROR_IS_FATAL ANY)
