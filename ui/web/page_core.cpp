// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// What the page's script may ask the schedule: C functions that take and
// give UTF-8 text. A returned text lives until the next call of the same
// function, long enough for the script to copy it.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "schedule/availability_report.h"
#include "schedule/calendar_words.h"
#include "schedule/date_problem_sentence.h"
#include "schedule/date_reading.h"
#include "schedule/next_sales_answer.h"
#include "schedule/report_text.h"
#include "schedule/sale_calendar.h"

namespace {

std::optional<velbrask::DateSerial> typed_date(const char* typed) {
    const velbrask::DateReading date = velbrask::read_date_text(typed);
    const auto* serial = std::get_if<velbrask::DateSerial>(&date);
    return serial == nullptr ? std::nullopt : std::optional{*serial};
}

// Appends a JSON member, its value a string; the texts here hold no
// quote, backslash or control character. Appends, not +, which GCC 12
// takes for an overlapping copy.
void add_member(std::string& json, std::string_view name, std::string_view value) {
    json += '"';
    json += name;
    json += R"(":")";
    json += value;
    json += R"(",)";
}

}  // namespace

extern "C" {

// The report's four lines joined by line feeds, as a text box holds them.
const char* velbrask_report() {
    static std::string text;
    text = velbrask::report_text(velbrask::build_availability_report(), "\n");
    text.pop_back();
    return text.c_str();
}

// The next sales for the date the player typed, or "" if it is not a date.
const char* velbrask_next_sales(const char* typed) {
    static std::string text;
    const std::optional<velbrask::DateSerial> today = typed_date(typed);
    text = today ? velbrask::next_sales_answer(*today) : "";
    return text.c_str();
}

// The calendar of the sale days as JSON: its first date, the words of its
// weekdays and marks, and each month with its name, its year, how a date
// in it is said ("октября 3304"), the weekday of its 1st (0 Monday) and its
// days, one character each: 's' on sale, 'e' the date from which on sale
// every day, '.' neither.
const char* velbrask_calendar() {
    static std::string text;
    const std::vector<velbrask::CalendarMonth> calendar = velbrask::sale_calendar(std::nullopt);
    text.clear();
    text += '{';
    add_member(text, "first", velbrask::date_text(calendar.front().days.front().date));
    text += R"("weekdays":[)";
    for (const std::string_view weekday : velbrask::weekday_abbreviations) {
        text += '"';
        text += weekday;
        text += R"(",)";
    }
    text.back() = ']';
    text += R"(,"words":{)";
    add_member(text, "sale", velbrask::sale_word);
    add_member(text, "everyDay", velbrask::every_day_word);
    add_member(text, "playersDate", velbrask::players_date_word);
    add_member(text, "nextSale", velbrask::next_sale_word);
    add_member(text, "before", velbrask::before_word);
    text.back() = '}';
    text += R"(,"months":[)";
    for (const velbrask::CalendarMonth& month : calendar) {
        const std::string year = velbrask::year_text(month.year);
        text += '{';
        add_member(text, "name", velbrask::month_names.at(month.month - 1));
        add_member(text, "year", year);
        std::string of{velbrask::month_names_in_dates.at(month.month - 1)};
        of += ' ';
        of += year;
        add_member(text, "of", of);
        text += R"("weekday":)";
        text += static_cast<char>('0' + month.first_weekday);
        text += R"(,"days":")";
        for (const velbrask::CalendarDay& day : month.days) {
            text += day.every_day_begins ? 'e' : day.sale ? 's' : '.';
        }
        text += R"("},)";
    }
    text.back() = ']';
    text += '}';
    return text.c_str();
}

// For the date the player typed, one character for each day of the
// calendar: 'b' before it, 'd' the date itself, 'n' a sale its answer
// names, 'x' both of these, '.' none; or "" if it is not a date.
const char* velbrask_calendar_marks(const char* typed) {
    static std::string text;
    text.clear();
    if (const std::optional<velbrask::DateSerial> date = typed_date(typed)) {
        for (const velbrask::CalendarMonth& month : velbrask::sale_calendar(date)) {
            for (const velbrask::CalendarDay& day : month.days) {
                text += day.players_date ? (day.next_sale ? 'x' : 'd')
                        : day.next_sale  ? 'n'
                        : day.before     ? 'b'
                                         : '.';
            }
        }
    }
    return text.c_str();
}

// The date so many days from the one typed, as the report writes it; "" if
// that is not a date, or the day falls outside the years 1 to 9999.
const char* velbrask_step_date(const char* typed, int days) {
    static std::string text;
    text.clear();
    if (const std::optional<velbrask::DateSerial> date = typed_date(typed)) {
        const velbrask::DateSerial first = velbrask::date_serial(1, 1, 1);
        const velbrask::DateSerial last = velbrask::date_serial(9999, 12, 31);
        if (days >= first - *date && days <= last - *date) {
            text = velbrask::date_text(*date + days);
        }
    }
    return text.c_str();
}

// Why the typed text is not a date, or "" if it is one.
const char* velbrask_date_problem(const char* typed) {
    static std::string text;
    const velbrask::DateReading today = velbrask::read_date_text(typed);
    const auto* problem = std::get_if<velbrask::DateTextProblem>(&today);
    text = problem == nullptr ? "" : velbrask::date_problem_sentence(*problem);
    return text.c_str();
}
}
