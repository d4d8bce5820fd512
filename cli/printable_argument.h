// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A command-line argument as it may be echoed to a terminal: control
// characters (C0, DEL), and the backslash that would make an escape
// ambiguous, become \xNN escapes, so that an argument cannot drive the
// terminal. Other bytes, UTF-8 included, stay as they are.
inline std::string printable_argument(std::string_view argument) {
    std::string printable;
    printable.reserve(argument.size());
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\\') {
            char escape[5];
            (void)std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            printable += escape;
        } else {
            printable += c;
        }
    }
    return printable;
}
