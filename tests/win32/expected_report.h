// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The finished report as the tests have it written down, independently of
// the code under test, with the line breaks an edit control shows.
inline std::wstring expectedReportIn(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string utf8{std::istreambuf_iterator<char>(file), {}};
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(
                          CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        static_cast<int>(wide.size()));
    std::wstring crlf;
    for (const wchar_t c : wide) {
        crlf += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    }
    return crlf;
}
