# SPDX-FileCopyrightText: 2026 The Velbrask developers
# SPDX-License-Identifier: MIT
# AddressSanitizer and UndefinedBehaviorSanitizer for the whole native build;
# any report ends the test that caused it.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(VELBRASK_FUZZ)
  # The coverage libFuzzer steers by; each fuzz target links its driver.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
