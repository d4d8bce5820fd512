# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT

# velbrask_windows_text(VARIABLE): the text in VARIABLE with the line ends
# and the byte order mark that every Notepad reads as UTF-8.
function(velbrask_windows_text variable)
  string(REPLACE "\r\n" "\n" text "${${variable}}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 bom)
  set(${variable} "${bom}${text}" PARENT_SCOPE)
endfunction()
