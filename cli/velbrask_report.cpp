// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Prints the availability report as UTF-8, one line per report line, or with
// --next DATE the next three days from that date on which it is on sale.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/date_problem_text.h"
#include "command_line/printable_argument.h"
#include "command_line/standard_output.h"
#include "schedule/availability_report.h"
#include "schedule/date_reading.h"
#include "schedule/next_sales_answer.h"
#include "schedule/report_text.h"

namespace {

constexpr std::string_view program = "velbrask-report";
constexpr std::string_view usage =
    "Usage: velbrask-report [--next DATE] [-h | --help] [-V | --version]\n"
    "Prints the days on which the sub-modem is on sale at the pirate base.\n"
    "  --next DATE    print, as one line of Russian, the next three sale days on or\n"
    "                 after the in-game DATE (dd.mm.yyyy) and how far away each is\n"
    "  -h, --help     print this help\n"
    "  -V, --version  print the version\n"
    "Example: velbrask-report --next 16.03.3305\n";

// A mistake on the command line: what is wrong, then the usage; exit 2.
int usage_error(const std::string& what) {
    (void)velbrask::write_all(stderr, "velbrask-report: " + what + "\n" + std::string(usage));
    return 2;
}

std::string quoted(std::string_view argument) {
    return "'" + velbrask::printable_argument(argument) + "'";
}

}  // namespace

int main(int argc, char** argv) {
    bool help = false;
    bool version = false;
    std::optional<std::string_view> next;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument{argv[i]};
        std::optional<std::string_view> date;
        if (argument == "-h" || argument == "--help") {
            help = true;
        } else if (argument == "-V" || argument == "--version") {
            version = true;
        } else if (argument == "--next") {
            if (i + 1 == argc) {
                return usage_error("option '--next' needs a date");
            }
            date = argv[++i];
        } else if (argument.starts_with("--next=")) {
            date = argument.substr(std::string_view("--next=").size());
        } else {
            return usage_error("unexpected argument " + quoted(argument));
        }
        if (date) {
            if (next) {
                return usage_error("option '--next' is given twice");
            }
            next = date;
        }
    }
    if (help) {
        return velbrask::print(program, "the usage", usage) ? 0 : 1;
    }
    if (version) {
        return velbrask::print(program, "the version", "velbrask-report " VELBRASK_VERSION "\n") ? 0 : 1;
    }
    if (next) {
        const velbrask::DateReading today = velbrask::read_date_text(*next);
        if (const auto* problem = std::get_if<velbrask::DateTextProblem>(&today)) {
            return usage_error("cannot read the date " + quoted(*next) + ": " + date_problem_text(*problem));
        }
        const std::string answer = velbrask::next_sales_answer(std::get<velbrask::DateSerial>(today)) + "\n";
        return velbrask::print(program, "the answer", answer) ? 0 : 1;
    }
    return velbrask::print(program, "the report",
                           velbrask::report_text(velbrask::build_availability_report(), "\n"))
               ? 0
               : 1;
}
