// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "schedule/date_reading.h"

namespace velbrask {

// The serial of a date a test writes as the report does; a failure of the
// test if the text is no date.
inline DateSerial date_of_text(const std::string& text) {
    const DateReading read = read_date_text(text);
    EXPECT_TRUE(std::holds_alternative<DateSerial>(read)) << text;
    return std::holds_alternative<DateSerial>(read) ? std::get<DateSerial>(read) : 0;
}

}  // namespace velbrask
