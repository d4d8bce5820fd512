// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velbrask {

// A command-line argument as it may be echoed to a terminal: control
// characters (C0, DEL), and the backslash that would make an escape
// ambiguous, become \xNN escapes, so that an argument cannot drive the
// terminal. Other bytes, UTF-8 included, stay as they are.
std::string printable_argument(std::string_view argument);

}  // namespace velbrask
