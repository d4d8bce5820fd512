// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace velbrask {

// A whole count of days; serial 0 is 30 December 1899 on the proleptic
// Gregorian calendar.
using DateSerial = std::int32_t;

// "dd.mm.yyyy" with no locale involved: zero-padded day and month, the year
// padded to at least four digits and printed with all of them past 9999.
// Days before 1 January 0001 have no date and read "00.00.0000".
std::string date_text(DateSerial serial) noexcept;

// A year as a date text writes it, in four digits or more: "3305", "0100".
std::string year_text(long long year);

// The serial of a date that exists on that calendar, in the years 1 to 9999.
DateSerial date_serial(int year, unsigned month, unsigned day);
DateSerial date_serial(std::chrono::year_month_day date);

// The date of a serial in the years <chrono> holds, up to 32767.
std::chrono::year_month_day calendar_date(DateSerial serial);

}  // namespace velbrask
