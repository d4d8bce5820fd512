// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "command_line/wide_text.h"

#include <windows.h>

namespace velbrask {

// Converts in two passes: the first call, given no buffer, only counts the UTF-16 units, and the
// second fills a string of that size. No terminating null is needed or counted.
std::wstring widen(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    const int wide_size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), wide_size);
    return wide;
}

}  // namespace velbrask
