// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "schedule/date_serial.h"
#include "tests/schedule/civil_days.h"

namespace velbrask {
namespace {

using Kind = DateTextProblem::Kind;

// Checks read_date_text from three sides: texts it accepts with their serials, texts it refuses
// with the reason, and a round trip of the dates of the years 1 to 9999 through date_text. A
// reading is a variant of DateSerial and DateTextProblem, so each test asks get_if for the
// alternative it expects and treats null as a failure. Expected serials are either literals or
// come from days_from_civil, which keeps them independent of <chrono>.
DateSerial serial_of(long long y, unsigned m, unsigned d) {
    // Both counts start at 1970-01-01, so their difference moves the origin to 30.12.1899, which
    // becomes serial 0; 1970-01-01 itself gives 0 - (-25569) = 25569. The subtraction is done in
    // long long and narrowed afterwards.
    return static_cast<DateSerial>(days_from_civil(y, m, d) - days_from_civil(1899, 12, 30));
}

TEST(ReadDateText, ReadsTheReportsFormAndWhatAPlayerTypes) {
    // text | the date serial it reads as
    const std::pair<const char*, DateSerial> cases[] = {
        {"24.10.3304", 513'099},  // day 2058, the first sale day
        {"16.03.3305", serial_of(3305, 3, 16)},
        {"5.3.3305", serial_of(3305, 3, 5)},
        {"05.3.3305", serial_of(3305, 3, 5)},
        {"5.03.3305", serial_of(3305, 3, 5)},
        {"  17.02.3310 ", 515'041},
        {"\t29.02.3308\t", 514'322},             // 3308 is a leap year
        {"29.02.2000", serial_of(2000, 2, 29)},  // and so is a year divisible by 400
        {"16,03,3305", serial_of(3305, 3, 16)},  // a Russian numeric keypad's separator
        {"16,03.3305", serial_of(3305, 3, 16)},
        {" 5,3,3305", serial_of(3305, 3, 5)},
        {"01.01.0001", -693'593},
        {"31.12.9999", 2'958'465},
    };
    for (const auto& [text, serial] : cases) {
        const DateReading read = read_date_text(text);
        const auto* read_serial = std::get_if<DateSerial>(&read);
        // Stops at the first refused text, since the next line dereferences the pointer.
        ASSERT_NE(read_serial, nullptr) << text;
        EXPECT_EQ(*read_serial, serial) << text;
    }
}

TEST(ReadDateText, RefusesWithTheReason) {
    // text | why it is refused
    const DateTextProblem not_in_form{.kind = Kind::not_in_form};
    // Fields that a row leaves out take their defaults, here as in the rows below.
    const DateTextProblem not_dotted{.kind = Kind::not_dotted};
    // Some rows fix which reason wins when several apply. 99.99.3305 is refused for its month
    // although the day is impossible too, and 16/03/33 is refused for its form although its
    // separators are wrong as well.
    const std::pair<const char*, DateTextProblem> cases[] = {
        {"", {.kind = Kind::empty}},
        {" \t ", {.kind = Kind::empty}},
        {"16.03.305", not_in_form},
        {"16.03.33055", not_in_form},
        {"016.03.3305", not_in_form},
        {"16.003.3305", not_in_form},
        {"16-03-3305", not_dotted},
        {"03/16/3305", not_dotted},  // read month first by some, so never guessed at
        {"16.03/3305", not_dotted},
        {"16,03-3305", not_dotted},
        {"16/03/33", not_in_form},
        {"16;03;3305", not_in_form},
        {"16,,3305", not_in_form},
        {"16. 03.3305", not_in_form},  // blanks inside a date
        {"16 .03.3305", not_in_form},
        {"16.03. 3305", not_in_form},
        {"16 03 3305", not_in_form},
        {"16.\t03.3305", not_in_form},
        {"16.03", not_in_form},
        {"16..3305", not_in_form},
        {".03.3305", not_in_form},
        {"16.03.3305.", not_in_form},
        {"16.03.3305x", not_in_form},
        {"1 6.03.3305", not_in_form},
        {"+6.03.3305", not_in_form},
        {"16.03.-305", not_in_form},
        {"16.03.3305\n", not_in_form},
        {"١٦.03.3305", not_in_form},  // digits of another script
        {"16.03.0000", {.kind = Kind::no_year_zero}},
        {"16.13.3305", {.kind = Kind::no_such_month, .month = 13}},
        {"16.00.3305", {.kind = Kind::no_such_month, .month = 0}},
        {"99.99.3305", {.kind = Kind::no_such_month, .month = 99}},
        {"00.03.3305", {.kind = Kind::no_day_zero}},
        {"31.04.3305",
         {.kind = Kind::past_month_end, .day = 31, .month = 4, .days_in_month = 30, .year = 3305}},
        {"29.02.3300",
         {.kind = Kind::past_month_end, .day = 29, .month = 2, .days_in_month = 28, .year = 3300}},
        {"29.02.1900",
         {.kind = Kind::past_month_end, .day = 29, .month = 2, .days_in_month = 28, .year = 1900}},
        {"30.02.3308",
         {.kind = Kind::past_month_end, .day = 30, .month = 2, .days_in_month = 29, .year = 3308}},
        {"32.01.3305",
         {.kind = Kind::past_month_end, .day = 32, .month = 1, .days_in_month = 31, .year = 3305}},
    };
    for (const auto& [text, problem] : cases) {
        const DateReading read = read_date_text(text);
        const auto* read_problem = std::get_if<DateTextProblem>(&read);
        ASSERT_NE(read_problem, nullptr) << '"' << text << '"';
        // The comparison sits inside EXPECT_TRUE, so a failure shows the typed text and not the
        // fields of the two problems.
        EXPECT_TRUE(*read_problem == problem) << '"' << text << '"';
    }
}

// Every date the report's formatting writes for the years 1 to 9999.
TEST(ReadDateText, ReadsBackEveryDateTextOfTheYearsOneToNineThousandNineHundredNinetyNine) {
    // The bounds are the serials -693593 and 2958465, both included, which makes 3652059 dates.
    for (DateSerial serial = serial_of(1, 1, 1); serial <= serial_of(9999, 12, 31); ++serial) {
        const DateReading read = read_date_text(date_text(serial));
        const auto* read_serial = std::get_if<DateSerial>(&read);
        // Null is tested first because the second condition dereferences the pointer. FAIL returns
        // from the test, so a fault that touches every date is reported once and not millions of
        // times.
        if (read_serial == nullptr || *read_serial != serial) {
            FAIL() << date_text(serial) << " does not read back to " << serial;
        }
    }
}

}  // namespace
}  // namespace velbrask
