# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# The usual Debian hardening for the native programs: fortified libc calls,
# stack protector, position-independent executables and full RELRO. The
# flags are also recorded in the binaries so that a test can check them.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(
  $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
  $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
  -fstack-protector-strong
  -frecord-gcc-switches)
add_link_options(-Wl,-z,relro -Wl,-z,now)
