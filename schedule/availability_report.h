// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "schedule/date_serial.h"
#include "schedule/day_rule.h"

namespace velbrask {

// Date serial of day number 0.
inline constexpr DateSerial base_serial = 511041;

constexpr DateSerial date_serial_of(DayNumber day) {
    return base_serial + day;
}

// Four UTF-8 lines: the sale dates, the date from which the item is on sale
// every day, an empty line and the warning for players who arrive early.
using AvailabilityReport = std::array<std::string, 4>;

AvailabilityReport build_availability_report();

}  // namespace velbrask
