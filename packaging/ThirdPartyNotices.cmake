# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_third_party_notices(OUTPUT INTRODUCTION PACKAGES package...
#   [LICENSES name...]): the notices for what a shipped program contains or
# links, made of the copyright files of the Debian packages it was built
# with, each file once, followed by the full texts of the LICENSES named
# (from /usr/share/common-licenses) for systems that lack them.
function(velbrask_third_party_notices output introduction)
  cmake_parse_arguments(PARSE_ARGV 2 notices "" "" "PACKAGES;LICENSES")
  set(copyrights)
  foreach(package IN LISTS notices_PACKAGES)
    execute_process(COMMAND dpkg-query -W -f=\${Version} ${package}
      OUTPUT_VARIABLE version RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "The notices need the Debian package ${package}, which is not installed")
    endif()
    # Packages of one source carry the same copyright file.
    set(copyright /usr/share/doc/${package}/copyright)
    file(SHA256 ${copyright} key)
    if(NOT DEFINED packages_of_${key})
      list(APPEND copyrights ${copyright})
    endif()
    list(APPEND packages_of_${key} "${package} ${version}")
  endforeach()

  set(text "${introduction}\n")
  set(sources)
  foreach(copyright IN LISTS copyrights)
    file(SHA256 ${copyright} key)
    list(JOIN packages_of_${key} ", " packages)
    file(READ ${copyright} body)
    string(APPEND text "\n\n==== ${packages}: ${copyright}\n\n${body}")
    list(APPEND sources ${copyright})
  endforeach()
  foreach(license IN LISTS notices_LICENSES)
    set(license_file /usr/share/common-licenses/${license})
    file(READ ${license_file} body)
    string(APPEND text "\n\n==== ${license_file}\n\n${body}")
    list(APPEND sources ${license_file})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  file(WRITE ${output}.new "${text}")
  configure_file(${output}.new ${output} COPYONLY)
endfunction()
