// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace velbrask {

// Counts in-game days; day number 0 is 06.03.3299.
using DayNumber = std::int32_t;

inline constexpr DayNumber first_day = 2000;
inline constexpr DayNumber last_day = 4000;

inline constexpr std::int32_t least_period = 20;
inline constexpr std::int32_t offset_low = 0;
inline constexpr std::int32_t offset_high = 10;

// The base's sale cycle drifts with the day itself: 20 to 30 days.
constexpr std::int32_t sale_period(DayNumber day) {
    return least_period + offset_low + day % (offset_high - offset_low + 1);
}

// Meant for the non-negative days the report examines.
constexpr bool is_sale_day(DayNumber day) {
    return day % sale_period(day) == 0;
}

}  // namespace velbrask
