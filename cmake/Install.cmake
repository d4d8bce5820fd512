# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# Where the programs and their papers go: the usual tree on Linux, one
# folder on Windows, where the zip unpacks to the programs beside their
# licence and read-me.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsText.cmake)
if(WIN32)
  set(VELBRASK_INSTALL_BINDIR .)
  set(VELBRASK_INSTALL_DOCDIR .)
else()
  set(VELBRASK_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(VELBRASK_INSTALL_DOCDIR ${CMAKE_INSTALL_DOCDIR})
endif()

# velbrask_install_program(TARGET): a stripped install (as CPack makes) also
# drops what Debian's own stripping drops: the compiler's .comment.
function(velbrask_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${VELBRASK_INSTALL_BINDIR})
  if(NOT WIN32)
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELBRASK_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${installed}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endif()
endfunction()

# velbrask_install_text(FILE NAME): a text for the reader, on Windows as
# every Notepad reads it.
function(velbrask_install_text file name)
  if(WIN32)
    file(READ ${file} text)
    velbrask_windows_text(text)
    set(converted ${CMAKE_CURRENT_BINARY_DIR}/windows-text/${name})
    file(WRITE ${converted}.new "${text}")
    configure_file(${converted}.new ${converted} COPYONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    set(file ${converted})
  endif()
  install(FILES ${file} DESTINATION ${VELBRASK_INSTALL_DOCDIR} RENAME ${name})
endfunction()
