// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "schedule/date_serial.h"

namespace velbrask {

// A day as the calendar shows it: whether the sub-modem is on sale, and,
// once a player gives their in-game date, where the day stands from it.
struct CalendarDay {
    DateSerial date = 0;
    bool sale = false;              // a listed day, or any day from the steady state on
    bool every_day_begins = false;  // the date from which it is on sale every day
    bool before = false;            // before the player's date
    bool players_date = false;
    bool next_sale = false;  // one of the sale days the player's answer names

    bool operator==(const CalendarDay&) const = default;
};

struct CalendarMonth {
    int year = 0;
    unsigned month = 0;             // 1 to 12
    unsigned first_weekday = 0;     // of its first day: 0 Monday to 6 Sunday
    std::vector<CalendarDay> days;  // from the 1st to its last
};

// Whole months, from that of the first sale to that of the date from which
// it is on sale every day, by the report's rule and range, marked for the
// player's date if there is one.
std::vector<CalendarMonth> sale_calendar(std::optional<DateSerial> players_date);

}  // namespace velbrask
