// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "cli/terminal_colour.h"

#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velbrask {
namespace {

// Settles whether to colour by a chain of refusals: NO_COLOR first, on any platform, then what
// standard output is connected to. A variable set to an empty string counts as not set.
bool set(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): read before any thread
    return value != nullptr && *value != '\0';
}

}  // namespace

bool standard_output_takes_colour() {
    if (set("NO_COLOR")) {
        return false;
    }
#ifdef _WIN32
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails on a pipe or a file, and the mode is then left alone. The flag is added
    // to the current mode, so the console's other settings stay.
    return GetConsoleMode(output, &mode) != 0 &&
           SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
#else
    const char* term = std::getenv("TERM");  // NOLINT(concurrency-mt-unsafe): as above
    // The null test must come before the string_view, which cannot be made from a null pointer.
    return isatty(STDOUT_FILENO) != 0 && term != nullptr && std::string_view{term} != "dumb";
#endif
}

}  // namespace velbrask
