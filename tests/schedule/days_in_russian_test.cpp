// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/days_in_russian.h"

#include <gtest/gtest.h>

#include <utility>

namespace velbrask {
namespace {

// Runs a table of counts through days_in_russian and compares the whole text, so plural form and
// digit grouping are checked together.
TEST(DaysInRussian, TakesThePluralOfEveryCountAndGroupsItsDigits) {
    // The last two digits come before the last one: 21 takes день, while 11 and 111 take дней.
    // Grouping starts at five digits, with no-break spaces, so 1234 stays whole and 10000 is
    // split.
    const std::pair<long long, const char*> cases[] = {
        {0, "0 дней"},
        {1, "1 день"},
        {2, "2 дня"},
        {4, "4 дня"},
        {5, "5 дней"},
        {11, "11 дней"},
        {12, "12 дней"},
        {14, "14 дней"},
        {20, "20 дней"},
        {21, "21 день"},
        {22, "22 дня"},
        {25, "25 дней"},
        {101, "101 день"},
        {111, "111 дней"},
        {112, "112 дней"},
        {1000, "1000 дней"},
        {1234, "1234 дня"},
        {10'000, "10\u00A0000 дней"},
        {12'341, "12\u00A0341 день"},
        {111'330, "111\u00A0330 дней"},
        {123'456, "123\u00A0456 дней"},
        {1'000'021, "1\u00A0000\u00A0021 день"},
        {1'234'562, "1\u00A0234\u00A0562 дня"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(days_in_russian(count), text);
    }
}

}  // namespace
}  // namespace velbrask
