// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/availability_report.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velbrask {
namespace {

// Checks the report from build_availability_report line by line. Its first line is a list of dates
// joined by ", ", which is cut back into single dates, while the other three are compared as whole
// strings. A fixture builds the report anew for each test and keeps it beside its split list. One
// test derives the same list a second time from the day rule, and where death tests can run, the
// last one requires signed overflow in date_serial_of to end the process.
std::vector<std::string> split_dates(const std::string& list) {
    std::vector<std::string> dates;
    std::size_t start = 0;
    // Each search starts just past the previous separator, so the result has one element more than
    // the list has separators; a list without any comes back as a single element.
    for (std::size_t comma = list.find(", "); comma != std::string::npos; comma = list.find(", ", start)) {
        dates.push_back(list.substr(start, comma - start));
        start = comma + 2;
    }
    dates.push_back(list.substr(start));
    return dates;
}

std::size_t code_points(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter
        // such as й (D0 B9) counts once.
        count += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
}

class AvailabilityReportTest : public testing::Test {
protected:
    const AvailabilityReport report = build_availability_report();
    // Members are initialised in the order of their declaration, so report has to stay above
    // dates.
    const std::vector<std::string> dates = split_dates(report[0]);
};

TEST_F(AvailabilityReportTest, ListsTheSeventyOneSaleDates) {
    // 71 dates of 10 characters and 70 separators of 2 make 710 + 140 = 850.
    EXPECT_EQ(report[0].size(), 850U);
    ASSERT_EQ(dates.size(), 71U);
    for (const auto& date : dates) {
        EXPECT_EQ(date.size(), 10U) << date;
    }
    EXPECT_EQ(dates.front(), "24.10.3304");  // day 2058, period 21
    EXPECT_EQ(dates.back(), "08.01.3310");   // day 3960, period 20
}

TEST_F(AvailabilityReportTest, ListHoldsTheDaysThatCatchOffByOneFaults) {
    const std::string& list = report[0];
    EXPECT_NE(list.find("15.03.3305"), std::string::npos);              // day 2200, period 20
    EXPECT_NE(list.find("18.06.3305, 19.06.3305"), std::string::npos);  // days 2295 and 2296
    EXPECT_NE(list.find("19.03.3308"), std::string::npos);              // day 3300, past 29.02.3308
    EXPECT_EQ(list.find("27.08.3304"), std::string::npos);              // day 2000 is no sale day
    EXPECT_EQ(list.find("17.02.3310"), std::string::npos);              // nor is day 4000
}

TEST_F(AvailabilityReportTest, DayRuleMatchesTheListedDays) {
    EXPECT_EQ(sale_period(2000), 29);
    EXPECT_FALSE(is_sale_day(2000));
    EXPECT_FALSE(is_sale_day(4000));
    std::vector<std::string> expected;
    // Both ends are examined, and the ascending walk matters because the comparison below also
    // checks the order.
    for (DayNumber day = first_day; day <= last_day; ++day) {
        if (is_sale_day(day)) {
            expected.push_back(date_text(date_serial_of(day)));
        }
    }
    EXPECT_EQ(dates, expected);
}

TEST_F(AvailabilityReportTest, SteadyStateEmptyAndWarningLines) {
    EXPECT_EQ(report[1], "Начиная с 17.02.3310 каждый день.");
    EXPECT_EQ(report[2], "");
    EXPECT_EQ(report[3],
              "Внимание! Если вы прилетели на пиратскую базу раньше срока, ни в коем случае не "
              "пропускайте ход в режиме правительства! Переключитесь на магазин и нажимайте "
              "пробел там, а когда уже наступит срок переключитесь обратно в правительство! "
              "Иначе из-за бага в игре вы можете не получить модем в указаные даты.");
    EXPECT_EQ(code_points(report[3]), 302U);
}

TEST_F(AvailabilityReportTest, EveryBuildGivesTheSameLines) {
    EXPECT_EQ(build_availability_report(), report);
}

// Windows reports the trap through its crash handler, which a test cannot wait on.
#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(OverflowTrap, SignedOverflowInTheScheduleArithmeticStopsTheProgram) {
    // The volatile read keeps the compiler from working out the overflowing sum in advance, so the
    // overflow happens at run time.
    const volatile DayNumber far_day = std::numeric_limits<DayNumber>::max();
    volatile DateSerial serial = 0;
    EXPECT_DEATH(serial = date_serial_of(far_day), "");
    (void)serial;
}
#endif

}  // namespace
}  // namespace velbrask
