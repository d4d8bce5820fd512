# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# cmake -DPAGE=file -DLIMIT=bytes -P check_size.cmake: the page is small
# enough to open at once on a slow phone.
file(SIZE ${PAGE} size)
message(STATUS "${PAGE}: ${size} bytes, at most ${LIMIT}")
if(size GREATER LIMIT)
  message(FATAL_ERROR "the page has ${size} bytes, more than ${LIMIT}")
endif()
