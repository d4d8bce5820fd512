// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "schedule/date_serial.h"

namespace velbrask {

// When a player on the given date can next buy the sub-modem.
struct NextSale {
    DateSerial date;  // the sale day, on or after the given date
    int days_away;    // from the given date to it
    bool every_day;   // from that date on it is on sale every day
};

// By the report's rule and range: the first listed sale day on or after
// today; after the last of them, the date from which it is on sale every
// day; from that date on, today itself.
NextSale next_sale(DateSerial today);

// The answer as one Russian sentence, the same for every front end.
std::string next_sale_sentence(const NextSale& sale);

// A count of days with the Russian plural of «день»: "1 день", "3 дня",
// "11 дней", "1 000 021 день", grouped by no-break spaces from five digits.
std::string days_in_russian(long long count);

}  // namespace velbrask
