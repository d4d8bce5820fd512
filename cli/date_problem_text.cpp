// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "cli/date_problem_text.h"

#include <array>
#include <string_view>

// Picks one English phrase for the kind of problem, filling in the month, year or month length
// where the phrase needs them. The phrases have no capital or full stop, so that read_players_date
// can set them after its own words and a colon.
std::string date_problem_text(const velbrask::DateTextProblem& problem) {
    using Kind = velbrask::DateTextProblem::Kind;
    constexpr std::array<std::string_view, 12> months = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    switch (problem.kind) {
        case Kind::empty:
        case Kind::not_in_form:
            return "it is not a date in the form dd.mm.yyyy, such as 16.03.3305";
        case Kind::not_dotted:
            return "the day, month and year are separated by full stops, as in 16.03.3305";
        case Kind::no_year_zero:
            return "there is no year 0000; the calendar starts at 0001";
        case Kind::no_such_month:
            return "there is no month " + std::to_string(problem.month) + "; months run from 1 to 12";
        case Kind::no_day_zero:
            return "there is no day 0; days start at 1";
        case Kind::past_month_end: {
            // Months count from 1 and the array from 0: month 4 reads entry 3, "April". A month
            // outside 1 to 12 makes at() throw.
            std::string text{months.at(problem.month - 1)};
            // Only February's length depends on the year, so only it is named with one.
            if (problem.month == 2) {
                text += ' ' + std::to_string(problem.year);
            }
            return text + " has " + std::to_string(problem.days_in_month) + " days";
        }
    }
    // Reached only by a kind outside those listed.
    return "it is not a date";
}
