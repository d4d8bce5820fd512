// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velbrask {

// A count of days with the Russian plural of «день»: "1 день", "3 дня",
// "11 дней", "1 000 021 день", grouped by no-break spaces from five digits.
std::string days_in_russian(long long count);

}  // namespace velbrask
