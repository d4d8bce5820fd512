// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string_view>

namespace velbrask {

// Writes the whole of UTF-8 text to stream and flushes it; false if any of
// it was lost. A Windows console is given the text as UTF-16, which it shows
// whatever its code page; pipes and files get the same bytes everywhere.
bool write_all(std::FILE* stream, std::string_view text);

// Writes text, which is what program answers, to standard output. Where it
// cannot (a full disk, a closed pipe), says so on standard error with the
// system's reason and returns false, so that the program fails.
bool print(std::string_view program, std::string_view what, std::string_view text);

}  // namespace velbrask
