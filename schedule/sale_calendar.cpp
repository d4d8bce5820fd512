// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/sale_calendar.h"

#include <algorithm>
#include <chrono>

#include "schedule/availability_report.h"
#include "schedule/day_rule.h"
#include "schedule/sale_days.h"

namespace velbrask {
namespace {

using namespace std::chrono;

// Lays out whole months of days and marks each day's standing for the sub-modem and for an
// optional player's date. sale_calendar takes its first and last months from the first listed sale
// and the steady state, then walks the serials one by one, asking on_sale about each and comparing
// it with the dates that sale_days_from names for the player.
bool on_sale(DateSerial date) {
    const DayNumber day = date - base_serial;
    return day >= last_day || (day >= first_day && is_sale_day(day));
}

}  // namespace

std::vector<CalendarMonth> sale_calendar(std::optional<DateSerial> players_date) {
    const DateSerial steady_state = date_serial_of(last_day);
    const DateSerial first_sale = sale_days_from(date_serial_of(first_day), 1).front().date;
    // Stays empty without a player's date, so that named is then false for each day.
    std::vector<SaleDay> next_sales;
    if (players_date) {
        next_sales = sale_days_from(*players_date, sales_answered);
    }
    const auto named = [&](DateSerial date) {
        // Emscripten's library has no std::ranges::any_of.
        return std::any_of(next_sales.begin(), next_sales.end(),
                           [date](const SaleDay& sale) { return sale.date == date; });
    };

    std::vector<CalendarMonth> calendar;
    const year_month_day from = calendar_date(first_sale);
    const year_month_day to = calendar_date(steady_state);
    // Day by day: the C++ library Emscripten has adds a month to December
    // of a year_month without moving on to the next year.
    const DateSerial last_shown = date_serial(year_month_day{to.year() / to.month() / last});
    for (DateSerial date = date_serial(from.year() / from.month() / 1); date <= last_shown; ++date) {
        const year_month_day shown = calendar_date(date);
        // The walk starts on the 1st of a month, so a month is in place before calendar.back() is
        // first used.
        if (shown.day() == day{1}) {
            calendar.push_back({.year = static_cast<int>(shown.year()),
                                .month = static_cast<unsigned>(shown.month()),
                                .first_weekday = weekday{sys_days{shown}}.iso_encoding() - 1,
                                .days = {}});
        }
        // An empty players_date equals no date. A date past the last month shown marks each day as
        // before it, and no day as a next sale.
        calendar.back().days.push_back({.date = date,
                                        .sale = on_sale(date),
                                        .every_day_begins = date == steady_state,
                                        .before = players_date && date < *players_date,
                                        .players_date = players_date == date,
                                        .next_sale = named(date)});
    }
    return calendar;
}

}  // namespace velbrask
