# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack before it packs the staged files: every folder 0755.
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
set(folders)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${entry} AND NOT IS_SYMLINK ${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()
if(folders)
  file(CHMOD ${folders} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
endif()
