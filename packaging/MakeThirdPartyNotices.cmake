# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has staged a package (see ThirdPartyNotices.cmake),
# or by hand with the notices_* and CPACK_* settings given. The packages are
# found from the files themselves, so the notices name what the building
# system has, whatever its release calls them.
cmake_minimum_required(VERSION 3.25)

find_program(DPKG dpkg)
find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG OR NOT DPKG_QUERY)
  message(FATAL_ERROR "The third-party notices are made from Debian's package database, and dpkg is not here: "
    "make the packages on Debian or a system derived from it")
endif()

set(files)
foreach(file IN LISTS notices_linked)
  if(NOT IS_ABSOLUTE "${file}" OR NOT EXISTS "${file}")
    message(FATAL_ERROR "The notices need to know the package of ${file}, which the compiler did not find")
  endif()
  file(REAL_PATH "${file}" file)
  list(APPEND files "${file}")
endforeach()
if(notices_programs)
  file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${notices_programs}
    RESOLVED_DEPENDENCIES_VAR libraries UNRESOLVED_DEPENDENCIES_VAR unresolved
    PRE_INCLUDE_REGEXES "${notices_libraries}" PRE_EXCLUDE_REGEXES ".*")
  if(unresolved)
    message(FATAL_ERROR "The notices need the libraries ${unresolved}, which were not found")
  endif()
  foreach(file IN LISTS libraries)
    file(REAL_PATH "${file}" file)
    list(APPEND files "${file}")
  endforeach()
endif()
list(REMOVE_DUPLICATES files)
list(SORT files)

# Each file's package, installed as a whole, and its copyright file; packages
# of one source carry the same copyright file, which is given once.
set(copyrights)
foreach(file IN LISTS files)
  execute_process(COMMAND ${DPKG} -S "${file}" OUTPUT_VARIABLE owners RESULT_VARIABLE status ERROR_QUIET)
  string(FIND "${owners}" ": " end)
  if(NOT status EQUAL 0 OR end LESS 1)
    message(FATAL_ERROR "${file} belongs to no installed Debian package, and the notices are made from Debian's copyright files")
  endif()
  string(SUBSTRING "${owners}" 0 ${end} owners)
  string(REPLACE ", " ";" owners "${owners}")
  foreach(package IN LISTS owners)
    execute_process(COMMAND ${DPKG_QUERY} -W -f=\${db:Status-Status}\ \${Version} ${package}
      OUTPUT_VARIABLE state ERROR_QUIET)
    string(REGEX REPLACE ":.*" "" name "${package}")
    if(NOT state MATCHES "^installed (.+)$")
      string(REGEX MATCH "^[^ ]*" status "${state}")
      message(FATAL_ERROR "The notices need the Debian package ${name}, which is not installed (its status is '${status}')")
    endif()
    set(version "${CMAKE_MATCH_1}")
    set(copyright /usr/share/doc/${name}/copyright)
    if(NOT EXISTS ${copyright})
      message(FATAL_ERROR "The notices need ${copyright}, the copyright file of the Debian package ${name}, which is not there")
    endif()
    file(SHA256 ${copyright} key)
    if(NOT DEFINED packages_of_${key})
      list(APPEND copyrights ${copyright})
    endif()
    if(NOT "${name} ${version}" IN_LIST packages_of_${key})
      list(APPEND packages_of_${key} "${name} ${version}")
    endif()
  endforeach()
endforeach()

set(text "${notices_introduction}\n")
foreach(copyright IN LISTS copyrights)
  file(SHA256 ${copyright} key)
  list(JOIN packages_of_${key} ", " packages)
  file(READ ${copyright} body)
  string(APPEND text "\n\n==== ${packages}: ${copyright}\n\n${body}")
endforeach()
foreach(license IN LISTS notices_licenses)
  set(license_file /usr/share/common-licenses/${license})
  file(READ ${license_file} body)
  string(APPEND text "\n\n==== ${license_file}\n\n${body}")
endforeach()
if(notices_windows_text)
  velbrask_windows_text(text)
endif()
# Into the package's staging tree, as the install would put it there: with
# the mode an installed paper has, not the umask's.
set(notices_file "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_PACKAGING_INSTALL_PREFIX}/${notices_output}")
file(WRITE "${notices_file}" "${text}")
file(CHMOD "${notices_file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
