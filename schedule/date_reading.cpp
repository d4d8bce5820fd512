// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_reading.h"

#include <chrono>
#include <optional>

namespace velbrask {
namespace {

using namespace std::chrono;

// A run of ASCII digits, from min_digits to max_digits long, taken off the
// front of text.
std::optional<unsigned> take_number(std::string_view& text, std::size_t min_digits, std::size_t max_digits) {
    // Scanning goes one digit past max_digits on purpose, so that an overlong run is noticed and
    // refused instead of being cut in two: with a maximum of 2, "123" stops at length 3 and yields
    // nothing. The same bound keeps value small, at most five digits for a year.
    std::size_t length = 0;
    unsigned value = 0;
    while (length < text.size() && length <= max_digits && text[length] >= '0' && text[length] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[length] - '0');
        ++length;
    }
    if (length < min_digits || length > max_digits) {
        return std::nullopt;
    }
    // text moves on only after a full match; a refused run leaves it where it was.
    text.remove_prefix(length);
    return value;
}

// Takes exactly one character. The empty check must come first, because front() needs a non-empty
// view.
bool take_separator(std::string_view& text, std::string_view separators) {
    if (text.empty() || separators.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

struct DayMonthYear {
    unsigned day;
    unsigned month;
    unsigned year;
};

// Day, month and four-digit year, each followed by one of separators but
// the year, and nothing after it.
std::optional<DayMonthYear> take_date(std::string_view text, std::string_view separators) {
    // Each step runs only if the one before it succeeded, so a failure anywhere leaves year empty.
    // text is this function's own copy, which lets read_date_text parse the same input again with
    // other separators.
    const auto day = take_number(text, 1, 2);
    const bool first_separator = day && take_separator(text, separators);
    const auto month = first_separator ? take_number(text, 1, 2) : std::nullopt;
    const bool second_separator = month && take_separator(text, separators);
    const auto year = second_separator ? take_number(text, 4, 4) : std::nullopt;
    // A year implies a day and a month, so this one test covers all three before they are
    // dereferenced. Leftover text is refused too: "5.3.3305x" parses up to the x and then fails
    // here.
    if (!year || !text.empty()) {
        return std::nullopt;
    }
    return DayMonthYear{.day = *day, .month = *month, .year = *year};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    // Once one character that is not blank is known to exist, find_last_not_of cannot fail. For "
    // 5.3 " first is 1 and the last is 3, which gives length 3.
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

DateReading read_date_text(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return DateTextProblem{.kind = DateTextProblem::Kind::empty};
    }
    const auto date = take_date(text, ".,");
    if (!date) {
        // "03/04" reads month first to many players: only full stops are
        // unambiguous, so such a date is refused with that reason.
        return DateTextProblem{.kind = take_date(text, ".,/-") ? DateTextProblem::Kind::not_dotted
                                                               : DateTextProblem::Kind::not_in_form};
    }
    const int year_value = static_cast<int>(date->year);
    // The order of the checks decides which problem is named when several apply: "00.13.0000" is
    // reported for its year. The month must also be checked before the month's last day is worked
    // out below.
    if (year_value == 0) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_year_zero};
    }
    if (date->month < 1 || date->month > 12) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_such_month, .month = date->month};
    }
    if (date->day == 0) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_day_zero};
    }
    // The calendar supplies the length of February: 3304 is a leap year with 29 days, 3305 has 28,
    // so "29.2.3305" is refused with days_in_month 28.
    const year_month_day_last last{year{year_value} / std::chrono::month{date->month} / std::chrono::last};
    const auto days_in_month = static_cast<unsigned>(last.day());
    if (date->day > days_in_month) {
        return DateTextProblem{.kind = DateTextProblem::Kind::past_month_end,
                               .day = date->day,
                               .month = date->month,
                               .days_in_month = days_in_month,
                               .year = year_value};
    }
    return date_serial(year_value, date->month, date->day);
}

}  // namespace velbrask
