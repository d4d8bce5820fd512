# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has made the zip: makes it again from the same staged
# files, in the order of their names, since CPack adds a folder's files in
# the order that the file system lists them.
get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_VELBRASK_PYTHON} ${CPACK_VELBRASK_MAKE_ZIP} ${CPACK_TEMPORARY_DIRECTORY} ${top}
    ${package} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
