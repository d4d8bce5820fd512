# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has made the .deb: its Installed-Size counted from
# what it holds, not from the file system it was staged on.
if(NOT CPACK_VELBRASK_PYTHON)
  message(FATAL_ERROR "The .deb needs python3 to count its Installed-Size: apt-get install python3")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_VELBRASK_PYTHON} ${CPACK_VELBRASK_INSTALLED_SIZE} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
