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
    std::size_t length = 0;
    unsigned value = 0;
    while (length < text.size() && length <= max_digits && text[length] >= '0' && text[length] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[length] - '0');
        ++length;
    }
    if (length < min_digits || length > max_digits) {
        return std::nullopt;
    }
    text.remove_prefix(length);
    return value;
}

bool take_dot(std::string_view& text) {
    if (text.empty() || text.front() != '.') {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

DateReading read_date_text(std::string_view text) {
    text = trimmed(text);
    const auto day = take_number(text, 1, 2);
    const bool first_dot = day && take_dot(text);
    const auto month = first_dot ? take_number(text, 1, 2) : std::nullopt;
    const bool second_dot = month && take_dot(text);
    const auto year_number = second_dot ? take_number(text, 4, 4) : std::nullopt;
    if (!year_number || !text.empty()) {
        return DateTextProblem{.kind = DateTextProblem::Kind::not_in_form};
    }
    const int year_value = static_cast<int>(*year_number);
    if (year_value == 0) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_year_zero};
    }
    if (*month < 1 || *month > 12) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_such_month, .month = *month};
    }
    if (*day == 0) {
        return DateTextProblem{.kind = DateTextProblem::Kind::no_day_zero};
    }
    const year_month_day_last last{year{year_value} / std::chrono::month{*month} / std::chrono::last};
    const auto days_in_month = static_cast<unsigned>(last.day());
    if (*day > days_in_month) {
        return DateTextProblem{.kind = DateTextProblem::Kind::past_month_end,
                               .day = *day,
                               .month = *month,
                               .days_in_month = days_in_month,
                               .year = year_value};
    }
    return date_serial(year_value, *month, *day);
}

}  // namespace velbrask
