# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has made the zip: builds the installer with wixl from
# the files it zipped, so that both hold the same bytes, signs it as the
# programs were signed, and puts it beside the zip.
# Every code the installer carries comes from names, so that a build is
# repeatable and each version knows the last: the upgrade code never
# changes, the product code is the version's, each component's is its name's
# and the package code is that of every byte that makes the installer: the
# files, the WiX source, the icon, the finishing step and what they are
# given.
set(namespace FC37EC0F-C4F6-4A49-B400-D63FBDC8DFCB)
set(upgrade_code BC67C081-F6D2-4BDF-BFDA-304FFB3BD4A8)
set(version ${CPACK_PACKAGE_VERSION})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/msi)
set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
# The build's one time, which its CPackSourceDate.cmake puts here.
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\", not the build's time: run CPack with the build's configuration")
endif()

macro(code variable name)
  string(UUID ${variable} NAMESPACE ${namespace} NAME "${name}" TYPE SHA1 UPPER)
  set(${variable} "{${${variable}}}")
endmacro()

file(REMOVE_RECURSE ${work})
file(COPY ${CPACK_TEMPORARY_DIRECTORY}/ DESTINATION ${work})
file(COPY ${CPACK_VELBRASK_MSI_SOURCE} ${CPACK_VELBRASK_ICON} DESTINATION ${work})
get_filename_component(wxs ${CPACK_VELBRASK_MSI_SOURCE} NAME)
get_filename_component(icon ${CPACK_VELBRASK_ICON} NAME)

file(GLOB files RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT files)
set(contents "Velbrask ${version}")
set(bytes 0)
foreach(file IN LISTS files)
  file(SHA256 ${work}/${file} hash)
  file(SIZE ${work}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
  string(APPEND contents "\n${file} ${hash}")
  # The cabinet keeps each file's time.
  execute_process(COMMAND touch --no-dereference --date=@${epoch} ${work}/${file}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
math(EXPR kibibytes "(${bytes} + 1023) / 1024")
code(product_code "product ${version}")

set(defines -D Version=${version} -D "Publisher=${CPACK_PACKAGE_VENDOR}" -D UpgradeCode={${upgrade_code}}
  -D ProductCode=${product_code} -D Size=${kibibytes} -D Icon=${icon})
file(READ ${work}/${wxs} source)
string(REGEX MATCHALL "\\$\\(var\\.[A-Za-z]+Guid\\)" components "${source}")
list(REMOVE_DUPLICATES components)
foreach(component IN LISTS components)
  string(REGEX REPLACE "^\\$\\(var\\.([A-Za-z]+)Guid\\)$" "\\1" name ${component})
  code(guid "component ${name}")
  list(APPEND defines -D ${name}Guid=${guid})
endforeach()

foreach(input ${work}/${wxs} ${work}/${icon} ${CPACK_VELBRASK_FINISH_MSI})
  file(SHA256 ${input} hash)
  get_filename_component(name ${input} NAME)
  string(APPEND contents "\n${name} ${hash}")
endforeach()
string(APPEND contents "\n${defines} ${epoch}")
code(package_code "${contents}")

# wixl only warns of what it does not know, and leaves it out.
execute_process(COMMAND ${CPACK_VELBRASK_WIXL} --arch x64 ${defines} --output ${msi} ${wxs}
  WORKING_DIRECTORY ${work} ERROR_VARIABLE complaints COMMAND_ERROR_IS_FATAL ANY)
if(complaints MATCHES "WARNING|CRITICAL")
  message(FATAL_ERROR "wixl left something of ${wxs} out:\n${complaints}")
endif()
execute_process(COMMAND ${CPACK_VELBRASK_PYTHON} ${CPACK_VELBRASK_FINISH_MSI} ${msi} ${work}/${wxs}
  ${epoch} ${package_code} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CPACK_VELBRASK_AUTHENTICODE} sign ${msi} COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${msi} DESTINATION ${CPACK_PACKAGE_DIRECTORY})
message(STATUS "Installer: ${CPACK_PACKAGE_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi")
