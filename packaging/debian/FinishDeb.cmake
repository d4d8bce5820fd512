# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has made the .deb: what CPack took from the file
# system it was staged on, set from the package itself.
if(NOT CPACK_VELBRASK_PYTHON)
  message(FATAL_ERROR "The .deb needs python3 to finish it: apt-get install python3")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_VELBRASK_PYTHON} ${CPACK_VELBRASK_FINISH_DEB} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
