# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# AddressSanitizer and UndefinedBehaviorSanitizer for the whole native build;
# any report ends the test that caused it.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(VELBRASK_SANITIZE)
  # As the sanitizers advise: -O1 keeps every report and its stack readable,
  # and line tables name each frame's line; both build a third faster.
  add_compile_options(-O1 -g1)
endif()
if(VELBRASK_FUZZ)
  # The coverage libFuzzer steers by; each fuzz target links its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
