// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "schedule/date_serial.h"

namespace velbrask {

// A day on which a player on a given date can buy the sub-modem.
struct SaleDay {
    DateSerial date;  // on or after the given date
    int days_away;    // from the given date to it
    bool every_day;   // from that date on it is on sale every day

    bool operator==(const SaleDay&) const = default;
};

// How many sale days a player's answer names: enough for one who will miss
// the next to plan the trip after.
inline constexpr std::size_t sales_answered = 3;

// By the report's rule and range, up to count sale days on or after today:
// the listed sale days first, then the date from which it is on sale every
// day, which ends the list. From that date on, today alone.
std::vector<SaleDay> sale_days_from(DateSerial today, std::size_t count);

}  // namespace velbrask
