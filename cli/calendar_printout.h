// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "schedule/sale_calendar.h"

// The calendar as a terminal prints it: per year, two months side by side,
// each a block of weeks; then what each mark means. Every mark is a
// character beside the day, so that it survives a copy as plain text;
// with colour, the marked days are coloured besides.
std::string calendar_printout(const std::vector<velbrask::CalendarMonth>& calendar, bool colour);
