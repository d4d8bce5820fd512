# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
if(WIN32)
  # Windows' own defaults for a program built today: ASLR with high entropy
  # and no executable data come with this linker; a program that says it is
  # Terminal Services aware is spared the compatibility shims of a remote
  # desktop session.
  add_link_options(-Wl,--tsaware)
  return()
endif()

# Debian's hardening for the native programs, with what newer Debian and
# Ubuntu builds add by default: fortified libc calls, stack protector, stack
# clash protection, control-flow protection, position-independent executables
# and full RELRO.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(
  $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
  $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection)
add_link_options(-Wl,-z,relro -Wl,-z,now)
