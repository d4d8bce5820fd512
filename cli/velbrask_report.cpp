// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Prints the availability report as UTF-8, one line per report line.
#include <string>
#include <string_view>

#include "command_line/printable_argument.h"
#include "command_line/standard_output.h"
#include "schedule/availability_report.h"
#include "schedule/report_text.h"

namespace {

constexpr std::string_view program = "velbrask-report";
constexpr std::string_view usage =
    "Usage: velbrask-report [-h | --help] [-V | --version]\n"
    "Prints the days on which the sub-modem is on sale at the pirate base.\n";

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
            (void)velbrask::write_all(stderr, message);
            return 2;
        }
    }
    if (help) {
        return velbrask::print(program, "the usage", usage) ? 0 : 1;
    }
    if (version) {
        return velbrask::print(program, "the version", "velbrask-report " VELBRASK_VERSION "\n") ? 0 : 1;
    }
    return velbrask::print(program, "the report",
                           velbrask::report_text(velbrask::build_availability_report(), "\n"))
               ? 0
               : 1;
}
