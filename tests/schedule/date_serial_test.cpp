// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_serial.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/schedule/civil_days.h"

namespace velbrask {
namespace {

// Compares date_text with known dates and then reads its output back through days_from_civil, a
// day count without <chrono>. The known dates are rows of a parameterised suite, so each one runs
// and fails as a test of its own. The round trip covers a block of consecutive days, strides up to
// the largest serial, and looks at each day around the last year <chrono> holds and at the end of
// the range.
struct DateCase {
    DateSerial serial;
    const char* text;
};

// Holds no state of its own; it ties the DateCase rows below to the TEST_P body, which reads them
// with GetParam.
class DateTextCase : public testing::TestWithParam<DateCase> {};

TEST_P(DateTextCase, Formats) {
    EXPECT_EQ(date_text(GetParam().serial), GetParam().text);
}

// A serial may appear in one row only, because the test names are made from it and GoogleTest
// requires them to be unique.
INSTANTIATE_TEST_SUITE_P(KnownDates, DateTextCase,
                         testing::Values(DateCase{0, "30.12.1899"}, DateCase{1, "31.12.1899"},
                                         DateCase{-1, "29.12.1899"},
                                         DateCase{511041, "06.03.3299"},  // day number 0
                                         DateCase{513041, "27.08.3304"},  // first day examined
                                         DateCase{515041, "17.02.3310"},  // last day examined
                                         DateCase{511400, "28.02.3300"},  // 3300 is not a leap year
                                         DateCase{511401, "01.03.3300"}, DateCase{514322, "29.02.3308"},
                                         DateCase{514341, "19.03.3308"}, DateCase{515001, "08.01.3310"},
                                         DateCase{-693593, "01.01.0001"},  // first day of the calendar
                                         DateCase{-693594, "00.00.0000"},  // day count 0 and below
                                         DateCase{std::numeric_limits<DateSerial>::min(), "00.00.0000"},
                                         DateCase{2958465, "31.12.9999"}, DateCase{2958466, "01.01.10000"},
                                         // the last year <chrono> holds, and the first past it
                                         DateCase{11'274'306, "31.12.32767"},
                                         DateCase{11'274'307, "01.01.32768"},
                                         DateCase{std::numeric_limits<DateSerial>::max(), "10.07.5881510"}),
                         [](const testing::TestParamInfo<DateCase>& info) {
                             const DateSerial serial = info.param.serial;
                             // A minus sign is not allowed in a test name, so -1 becomes minus_1.
                             // The value is widened before it is negated because the smallest
                             // DateSerial has no positive counterpart in its own type.
                             return (serial < 0 ? "minus_" : "") +
                                    std::to_string(serial < 0 ? -static_cast<long long>(serial) : serial);
                         });

// Checked while compiling and without running the call: the build breaks if date_text stops being
// noexcept.
static_assert(noexcept(date_text(0)));

// Reads every text back into a day count computed without <chrono>.
TEST(DateText, RoundTripsThroughAnIndependentDayCount) {
    constexpr long long epoch = days_from_civil(1899, 12, 30);
    // A failed ASSERT returns from the lambda alone, so the loops below go on with the next
    // serial.
    auto check = [](DateSerial serial) {
        const std::string text = date_text(serial);
        ASSERT_GE(text.size(), 10U) << serial;
        ASSERT_EQ(text[2], '.');
        ASSERT_EQ(text[5], '.');
        const unsigned day = std::stoul(text.substr(0, 2));
        const unsigned month = std::stoul(text.substr(3, 2));
        // The year is everything from position 6 on, so years of five or seven digits are read
        // whole.
        const long long year = std::stoll(text.substr(6));
        // days_from_civil does not check its arguments, so fields out of range are caught before
        // it is called.
        ASSERT_TRUE(day >= 1 && day <= 31 && month >= 1 && month <= 12) << text;
        ASSERT_EQ(days_from_civil(year, month, day) - epoch, serial) << text;
    };
    for (DateSerial serial = 500'000; serial <= 530'000; ++serial) {
        check(serial);
    }
    // The whole 32-bit range, densely, and every day where <chrono>'s years end
    // and where the range does.
    constexpr long long stride = 1009;
    // The counter is a long long because the step past the largest serial would overflow a
    // DateSerial.
    for (long long serial = -693'593; serial <= std::numeric_limits<DateSerial>::max(); serial += stride) {
        check(static_cast<DateSerial>(serial));
    }
    for (DateSerial serial = 11'274'306 - 1500; serial <= 11'274'306 + 1500; ++serial) {
        check(serial);
    }
    // The loop stops short of the largest serial, since incrementing that would overflow; the call
    // after the loop checks it.
    for (DateSerial serial = std::numeric_limits<DateSerial>::max() - 1500;
         serial < std::numeric_limits<DateSerial>::max(); ++serial) {
        check(serial);
    }
    check(std::numeric_limits<DateSerial>::max());
}

}  // namespace
}  // namespace velbrask
