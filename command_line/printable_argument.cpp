// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "command_line/printable_argument.h"

#include <cstdio>

namespace velbrask {

// Copies the argument byte by byte, widening those that need it to four characters: a newline
// becomes \x0A, a backslash \x5C.
std::string printable_argument(std::string_view argument) {
    std::string printable;
    printable.reserve(argument.size());
    for (const char c : argument) {
        // Where char is signed, a UTF-8 byte such as 0xD0 would be negative and pass for a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            // Backslash, x, two hex digits and the terminating null.
            char escape[5];
            (void)std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            printable += escape;
        } else {
            printable += c;
        }
    }
    return printable;
}

}  // namespace velbrask
