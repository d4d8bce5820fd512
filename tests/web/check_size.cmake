# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# cmake -DFILE=file -DLIMIT=bytes -P check_size.cmake: the page, or the site's
# zip, is small enough to open or install at once on a slow phone.
file(SIZE ${FILE} size)
message(STATUS "${FILE}: ${size} bytes, at most ${LIMIT}")
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} has ${size} bytes, more than ${LIMIT}")
endif()
