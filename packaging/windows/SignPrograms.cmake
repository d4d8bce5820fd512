# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack before it packs the staged files: the programs signed, when
# the environment names a key, before the zip and the installer take them.
file(GLOB programs ${CPACK_TEMPORARY_DIRECTORY}/*.exe)
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_VELBRASK_AUTHENTICODE} sign ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
