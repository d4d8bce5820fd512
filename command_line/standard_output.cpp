// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "command_line/standard_output.h"

#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "command_line/wide_text.h"
#endif

namespace velbrask {

// Sends text out by one of two routes, chosen by asking whether the stream is a Windows console:
// UTF-16 to the console, or else the bytes as they are. print uses it twice, for the answer and,
// if that fails, for the message on standard error.
bool write_all(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        const std::wstring wide = widen(text);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }
    // In text mode the C runtime would turn each \n into \r\n.
    _setmode(_fileno(stream), _O_BINARY);
#endif
    // fwrite may only fill the buffer, so a full disk can first show at the flush; both must
    // succeed.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

bool print(std::string_view program, std::string_view what, std::string_view text) {
    if (write_all(stdout, text)) {
        return true;
    }
    std::string message{program};
    message += ": cannot write ";
    message += what;
    message += " to standard output: ";
    // Read before the second write_all, which could overwrite errno.
    message += std::generic_category().message(errno);
    message += '\n';
    // Nothing is left to tell if standard error fails too.
    (void)write_all(stderr, message);
    return false;
}

}  // namespace velbrask
