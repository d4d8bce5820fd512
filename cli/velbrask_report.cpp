// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Prints the availability report as UTF-8, one line per report line; with
// --next DATE the next three days from that date on which it is on sale; with
// --calendar [DATE] the sale days as a calendar, marked for that date.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/calendar_printout.h"
#include "cli/date_problem_text.h"
#include "cli/terminal_colour.h"
#include "command_line/printable_argument.h"
#include "command_line/standard_output.h"
#include "schedule/availability_report.h"
#include "schedule/date_reading.h"
#include "schedule/next_sales_answer.h"
#include "schedule/report_text.h"
#include "schedule/sale_calendar.h"

namespace {

constexpr std::string_view program = "velbrask-report";
constexpr std::string_view usage =
    "Usage: velbrask-report [--next DATE | --calendar [DATE]] [-h | --help] [-V | --version]\n"
    "Prints the days on which the sub-modem is on sale at the pirate base.\n"
    "  --next DATE        print, as one line of Russian, the next three sale days on\n"
    "                     or after the in-game DATE (dd.mm.yyyy) and how far away\n"
    "                     each is\n"
    "  --calendar [DATE]  print the sale days as a calendar, month by month, each\n"
    "                     marked '*'; with a DATE, mark it '@', the next three sale\n"
    "                     days '>' and the days before it '.', and answer as --next\n"
    "                     does; coloured on a terminal, unless NO_COLOR is set\n"
    "  -h, --help         print this help\n"
    "  -V, --version      print the version\n"
    "Example: velbrask-report --next 16.03.3305\n"
    "         velbrask-report --calendar 16.03.3305 | less\n";

constexpr int usage_status = 2;

// A mistake on the command line: what is wrong, then the usage.
int usage_error(const std::string& what) {
    (void)velbrask::write_all(stderr, "velbrask-report: " + what + "\n" + std::string(usage));
    return usage_status;
}

std::string quoted(std::string_view argument) {
    return "'" + velbrask::printable_argument(argument) + "'";
}

// What the command line asks for: the report, or an answer for a date, or
// the calendar, with or without one.
struct Request {
    bool help = false;
    bool version = false;
    std::optional<std::string_view> next;
    bool calendar = false;
    std::optional<std::string_view> calendar_date;
};

// The date a player typed; if it is none, says why as a usage error.
std::optional<velbrask::DateSerial> read_players_date(std::string_view typed) {
    const velbrask::DateReading date = velbrask::read_date_text(typed);
    if (const auto* problem = std::get_if<velbrask::DateTextProblem>(&date)) {
        (void)usage_error("cannot read the date " + quoted(typed) + ": " + date_problem_text(*problem));
        return std::nullopt;
    }
    return std::get<velbrask::DateSerial>(date);
}

int print_calendar(std::optional<std::string_view> typed) {
    std::optional<velbrask::DateSerial> date;
    std::string answer;
    if (typed) {
        date = read_players_date(*typed);
        if (!date) {
            return usage_status;
        }
        answer = "\n" + velbrask::next_sales_answer(*date) + "\n";
    }
    const std::string calendar =
        calendar_printout(velbrask::sale_calendar(date), velbrask::standard_output_takes_colour());
    return velbrask::print(program, "the calendar", calendar + answer) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument{argv[i]};
        if (argument == "-h" || argument == "--help") {
            request.help = true;
        } else if (argument == "-V" || argument == "--version") {
            request.version = true;
        } else if (argument == "--next" || argument.starts_with("--next=")) {
            if (request.next) {
                return usage_error("option '--next' is given twice");
            }
            if (argument == "--next") {
                if (i + 1 == argc) {
                    return usage_error("option '--next' needs a date");
                }
                request.next = argv[++i];
            } else {
                request.next = argument.substr(std::string_view("--next=").size());
            }
        } else if (argument == "--calendar" || argument.starts_with("--calendar=")) {
            if (request.calendar) {
                return usage_error("option '--calendar' is given twice");
            }
            request.calendar = true;
            // Its date is optional: the next argument is one unless it is an
            // option.
            if (argument != "--calendar") {
                request.calendar_date = argument.substr(std::string_view("--calendar=").size());
            } else if (i + 1 < argc && !std::string_view{argv[i + 1]}.starts_with("-")) {
                request.calendar_date = argv[++i];
            }
        } else {
            return usage_error("unexpected argument " + quoted(argument));
        }
    }
    if (request.help) {
        return velbrask::print(program, "the usage", usage) ? 0 : 1;
    }
    if (request.version) {
        return velbrask::print(program, "the version", "velbrask-report " VELBRASK_VERSION "\n") ? 0 : 1;
    }
    if (request.next && request.calendar) {
        return usage_error("options '--next' and '--calendar' cannot be given together");
    }
    if (request.calendar) {
        return print_calendar(request.calendar_date);
    }
    if (request.next) {
        const std::optional<velbrask::DateSerial> today = read_players_date(*request.next);
        if (!today) {
            return usage_status;
        }
        const std::string answer = velbrask::next_sales_answer(*today) + "\n";
        return velbrask::print(program, "the answer", answer) ? 0 : 1;
    }
    return velbrask::print(program, "the report",
                           velbrask::report_text(velbrask::build_availability_report(), "\n"))
               ? 0
               : 1;
}
