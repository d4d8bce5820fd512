// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Prints the availability report as UTF-8, one line per report line.
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "command_line/printable_argument.h"
#include "schedule/availability_report.h"
#include "schedule/report_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

constexpr std::string_view usage =
    "Usage: velbrask-report [-h | --help] [-V | --version]\n"
    "Prints the days on which the sub-modem is on sale at the pirate base.\n";

bool write_all(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    // A console shows UTF-8 bytes in its own code page; give it UTF-16. Pipes
    // and files get the same bytes as everywhere else.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    if (DWORD mode = 0; GetConsoleMode(handle, &mode)) {
        const int size = static_cast<int>(text.size());
        const int wide_size = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), wide_size);
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) != 0;
    }
    _setmode(_fileno(stream), _O_BINARY);
#endif
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument{argv[i]};
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-V" || argument == "--version") {
            version = true;
        } else {
            std::string message = "velbrask-report: unexpected argument '";
            message += velbrask::printable_argument(argument);
            message += "'\n";
            message += usage;
            (void)write_all(stderr, message);
            return 2;
        }
    }
    if (help || version) {
        return write_all(stdout, help ? usage : "velbrask-report " VELBRASK_VERSION "\n") ? 0 : 1;
    }
    if (!write_all(stdout, velbrask::report_text(velbrask::build_availability_report(), "\n"))) {
        // Nothing is left to tell if standard error fails too.
        const std::string reason = std::generic_category().message(errno);
        (void)std::fprintf(stderr, "velbrask-report: cannot write the report to standard output: %s\n",
                           reason.c_str());
        return 1;
    }
    return 0;
}
