// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/days_in_russian.h"

#include <cstddef>
#include <string_view>

namespace velbrask {

// Writes a count with its digits grouped in threes and picks the Russian word form from the last
// two digits.
std::string days_in_russian(long long count) {
    std::string digits = std::to_string(count);
    if (digits.size() >= 5) {
        constexpr std::string_view no_break_space = "\u00A0";
        // Working from the right keeps the remaining positions valid as the string grows:
        // "1000021" is split at 4, then at 1.
        for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
            digits.insert(static_cast<std::size_t>(at), no_break_space);
        }
    }
    const long long last_two = count % 100;
    const long long last = count % 10;
    std::string_view word = "дней";
    if (last == 1 && last_two != 11) {
        word = "день";
    } else if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) {
        word = "дня";
    }
    return digits + " " + std::string(word);
}

}  // namespace velbrask
