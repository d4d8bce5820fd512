// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "command_line/wide_text.h"

// The finished report as the tests have it written down, independently of
// the code under test, with the line breaks an edit control shows.
inline std::wstring expectedReportIn(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string utf8{std::istreambuf_iterator<char>(file), {}};
    std::wstring crlf;
    for (const wchar_t c : velbrask::widen(utf8)) {
        crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    }
    return crlf;
}
