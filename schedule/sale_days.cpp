// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/sale_days.h"

#include <algorithm>

#include "schedule/availability_report.h"
#include "schedule/day_rule.h"

namespace velbrask {

std::vector<SaleDay> sale_days_from(DateSerial today, std::size_t count) {
    std::vector<SaleDay> sales;
    if (count == 0) {
        return sales;
    }
    const DateSerial steady_state = date_serial_of(last_day);
    if (today >= steady_state) {
        sales.push_back({.date = today, .days_away = 0, .every_day = true});
        return sales;
    }
    // today lies before the last day examined, so the day numbers from it
    // on stay within the report's range.
    const DayNumber from = std::max<DayNumber>(first_day, today - base_serial);
    for (DayNumber day = from; day < last_day && sales.size() < count; ++day) {
        if (is_sale_day(day)) {
            sales.push_back(
                {.date = date_serial_of(day), .days_away = date_serial_of(day) - today, .every_day = false});
        }
    }
    if (sales.size() < count) {
        sales.push_back({.date = steady_state, .days_away = steady_state - today, .every_day = true});
    }
    return sales;
}

}  // namespace velbrask
