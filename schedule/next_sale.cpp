// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/next_sale.h"

#include <algorithm>
#include <string_view>

#include "schedule/availability_report.h"
#include "schedule/day_rule.h"

namespace velbrask {

// Finds the next sale day for a date and words the result as one Russian sentence. next_sale tests
// day numbers in turn with is_sale_day and falls back to the steady state when no listed day is
// left. next_sale_sentence then chooses among four wordings by days_away and every_day, with
// days_in_russian supplying the distance.
NextSale next_sale(DateSerial today) {
    const DateSerial steady_state = date_serial_of(last_day);
    if (today >= steady_state) {
        return {.date = today, .days_away = 0, .every_day = true};
    }
    // today lies before the last day examined, so the day numbers from it
    // on stay within the report's range.
    const DayNumber from = std::max<DayNumber>(first_day, today - base_serial);
    // The scan stops short of last_day, whose date is returned after the loop as the start of
    // daily sale. For a date before first_day the scan begins at first_day, but days_away still
    // counts from today.
    for (DayNumber day = from; day < last_day; ++day) {
        if (is_sale_day(day)) {
            return {
                .date = date_serial_of(day), .days_away = date_serial_of(day) - today, .every_day = false};
        }
    }
    return {.date = steady_state, .days_away = steady_state - today, .every_day = true};
}

std::string days_in_russian(long long count) {
    std::string digits = std::to_string(count);
    if (digits.size() >= 5) {
        constexpr std::string_view no_break_space = "\u00A0";
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
            digits.insert(static_cast<std::size_t>(at), no_break_space);
        }
    }
    const long long last_two = count % 100;
    const long long last = count % 10;
    std::string_view word = "дней";
    // 11 to 14 take the last form whatever their final digit: 21 is "день" but 11 is "дней", 22 is
    // "дня" but 12 is "дней".
    if (last == 1 && last_two != 11) {
        word = "день";
    } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
        word = "дня";
    }
    return digits + " " + std::string(word);
}

std::string next_sale_sentence(const NextSale& sale) {
    const std::string date = date_text(sale.date);
    const std::string steady_state = date_text(date_serial_of(last_day));
    // With no distance to state, the "через" part is left out. If every_day is set, the date may
    // lie past the steady state, so both dates are named.
    if (sale.days_away == 0) {
        return sale.every_day ? "Суб-модем продаётся в этот день, " + date + ": начиная с " + steady_state +
                                    " он продаётся каждый день."
                              : "Суб-модем продаётся в этот же день, " + date + ".";
    }
    const std::string when = ", через " + days_in_russian(sale.days_away);
    return sale.every_day ? "Начиная с " + date + when + ", суб-модем продаётся каждый день."
                          : "Ближайшая продажа суб-модема — " + date + when + ".";
}

}  // namespace velbrask
