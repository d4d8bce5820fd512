// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/sale_calendar.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "schedule/availability_report.h"
#include "schedule/day_rule.h"
#include "schedule/sale_days.h"

namespace velbrask {
namespace {

using namespace std::chrono;

bool on_sale(DateSerial date) {
    const DayNumber day = date - base_serial;
    return day >= last_day || (day >= first_day && is_sale_day(day));
}

}  // namespace

std::vector<CalendarMonth> sale_calendar(std::optional<DateSerial> players_date) {
    const DateSerial steady_state = date_serial_of(last_day);
    const DateSerial first_sale = sale_days_from(date_serial_of(first_day), 1).front().date;
    std::vector<SaleDay> next_sales;
    if (players_date) {
        next_sales = sale_days_from(*players_date, sales_answered);
    }
    const auto named = [&](DateSerial date) {
        return std::ranges::any_of(next_sales, [date](const SaleDay& sale) { return sale.date == date; });
    };

    std::vector<CalendarMonth> calendar;
    const year_month_day from = calendar_date(first_sale);
    const year_month_day to = calendar_date(steady_state);
    for (year_month month = from.year() / from.month(); month <= to.year() / to.month(); month += months{1}) {
        const DateSerial first = date_serial(month / 1);
        const auto length = static_cast<unsigned>((month / last).day());
        CalendarMonth shown{.year = static_cast<int>(month.year()),
                            .month = static_cast<unsigned>(month.month()),
                            .first_weekday = weekday{sys_days{month / 1}}.iso_encoding() - 1,
                            .days = {}};
        for (DateSerial date = first; date < first + static_cast<DateSerial>(length); ++date) {
            shown.days.push_back({.date = date,
                                  .sale = on_sale(date),
                                  .every_day_begins = date == steady_state,
                                  .before = players_date && date < *players_date,
                                  .players_date = players_date == date,
                                  .next_sale = named(date)});
        }
        calendar.push_back(std::move(shown));
    }
    return calendar;
}

}  // namespace velbrask
