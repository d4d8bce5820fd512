# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_add_version_info(TARGET DESCRIPTION): the version information
# Windows shows in a program's properties and in Task Manager.
function(velbrask_add_version_info target description)
  set(name ${target})
  string(REPLACE "." "," version_commas "${PROJECT_VERSION}.0")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version_info.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_info.rc)
endfunction()
