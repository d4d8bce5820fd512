// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <variant>

#include "schedule/date_serial.h"

namespace velbrask {

// Why a text is not a date, as data: each front end words it in its own
// language.
struct DateTextProblem {
    enum class Kind : unsigned char {
        empty,           // nothing but blanks
        not_in_form,     // not dd.mm.yyyy with a four-digit year
        not_dotted,      // in that form, but parted by '/' or '-'
        no_year_zero,    // the calendar starts at year 1
        no_such_month,   // month, 0 or past 12
        no_day_zero,     // day 0
        past_month_end,  // day past the month's days_in_month (in year)
    };
    Kind kind = Kind::not_in_form;
    unsigned day = 0;
    unsigned month = 0;
    unsigned days_in_month = 0;
    int year = 0;

    bool operator==(const DateTextProblem&) const = default;
};

using DateReading = std::variant<DateSerial, DateTextProblem>;

// A date as a player types it: "dd.mm.yyyy", as the report writes it, or
// with a one-digit day or month ("5.3.3305"), with spaces around it. A
// comma stands for a full stop, as a Russian numeric keypad types it. The
// year has four digits, and the date must exist on the proleptic Gregorian
// calendar. The inverse of date_text for the years 1 to 9999.
DateReading read_date_text(std::string_view text);

}  // namespace velbrask
