// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/sale_calendar.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "schedule/availability_report.h"
#include "tests/schedule/civil_days.h"
#include "tests/schedule/typed_date.h"

namespace velbrask {
namespace {

// Checks the months that sale_calendar builds: their shape, their sale days, and the marks that
// depend on the player's date. Two of the tests flatten the months into one run of days with
// days_of, and single dates are looked up there with find_day. Month lengths and weekdays are
// checked against days_from_civil, and sale days against the first line of the availability
// report.
std::vector<CalendarDay> days_of(const std::vector<CalendarMonth>& calendar) {
    std::vector<CalendarDay> days;
    for (const CalendarMonth& month : calendar) {
        days.insert(days.end(), month.days.begin(), month.days.end());
    }
    return days;
}

// The pointer returned refers to an element of the caller's vector, so it is valid only while that
// vector lives unchanged. A date outside the calendar gives null.
const CalendarDay* find_day(const std::vector<CalendarDay>& days, const std::string& text) {
    const DateSerial date = date_of_text(text);
    for (const CalendarDay& day : days) {
        if (day.date == date) {
            return &day;
        }
    }
    return nullptr;
}

TEST(SaleCalendar, ItsMonthsAreWholeAndInOrder) {
    const std::vector<CalendarMonth> calendar = sale_calendar(std::nullopt);
    // Three months of 3304, five full years and two months of 3310 make 3 + 60 + 2 = 65. The
    // assertion also guards the front, back and index accesses below.
    ASSERT_EQ(calendar.size(), 65U);  // October 3304 to February 3310
    // Year and month are packed into one number to compare them together: 3304 * 100 + 10 =
    // 330410.
    EXPECT_EQ(calendar.front().year * 100 + static_cast<int>(calendar.front().month), 330410);
    EXPECT_EQ(calendar.back().year * 100 + static_cast<int>(calendar.back().month), 331002);
    for (const CalendarMonth& month : calendar) {
        SCOPED_TRACE(std::to_string(month.month) + "." + std::to_string(month.year));
        // Counted in days since 1970-01-01, from which both the length and the weekday of the
        // month follow. The weekday check counts Monday as 0, which makes Thursday 3.
        const long long first = days_from_civil(month.year, month.month, 1);
        // The first day of the following month, which for December lies in the next year; the
        // difference from first is the length of the month.
        const long long next = month.month == 12 ? days_from_civil(month.year + 1, 1, 1)
                                                 : days_from_civil(month.year, month.month + 1, 1);
        ASSERT_EQ(static_cast<long long>(month.days.size()), next - first);
        // 1 January 1970 was a Thursday.
        EXPECT_EQ(month.first_weekday, static_cast<unsigned>(((first % 7) + 7 + 3) % 7));
        for (std::size_t at = 0; at < month.days.size(); ++at) {
            EXPECT_EQ(month.days[at].date, month.days.front().date + static_cast<DateSerial>(at));
        }
    }
    // November 3304 follows October without a gap or an overlap.
    EXPECT_EQ(calendar[1].days.front().date, calendar[0].days.back().date + 1);
}

TEST(SaleCalendar, ItsSaleDaysAreTheReportsUpToTheDayFromWhichEveryDay) {
    const std::vector<CalendarDay> days = days_of(sale_calendar(std::nullopt));
    const AvailabilityReport report = build_availability_report();
    std::string listed;
    for (const CalendarDay& day : days) {
        // The report's list ends before daily sales begin, whereas the calendar goes on marking
        // days to the end of February 3310, so sales from 17.02.3310 on are left out of the
        // comparison.
        if (day.sale && day.date < date_of_text("17.02.3310")) {
            listed += (listed.empty() ? "" : ", ") + date_text(day.date);
        }
    }
    EXPECT_EQ(listed, report[0]);

    // date | on sale | from it, on sale every day
    const struct {
        const char* date;
        bool sale;
        bool every_day_begins;
    } cases[] = {
        {"01.10.3304", false, false},                               // the calendar's first day
        {"23.10.3304", false, false},                               // the day before the first sale
        {"24.10.3304", true, false},                                // the first sale
        {"01.04.3305", false, false},                               // April 3305 has none
        {"30.04.3305", false, false}, {"15.11.3309", true, false},  // in 3309
        {"08.01.3310", true, false},                                // the last listed
        {"16.02.3310", false, false}, {"17.02.3310", true, true},   // named by the report's second line
        {"28.02.3310", true, false},                                // and every day after it
    };
    for (const auto& [date, sale, every_day_begins] : cases) {
        const CalendarDay* day = find_day(days, date);
        // Needed before the dereferences below, as find_day gives null for a date the calendar
        // lacks.
        ASSERT_NE(day, nullptr) << date;
        EXPECT_EQ(day->sale, sale) << date;
        EXPECT_EQ(day->every_day_begins, every_day_begins) << date;
    }
}

// In these rows at most three sales are marked, and a sale on the player's own date counts as the
// first. Once the modem is on sale daily, that date alone is marked: 20.02.3310 brings in neither
// 21.02.3310 nor 22.02.3310.
TEST(SaleCalendar, MarksThePlayersDateTheSalesItsAnswerNamesAndTheDaysBefore) {
    // the player's date | the sales its answer names, within the calendar
    const std::pair<std::optional<std::string>, std::set<std::string>> cases[] = {
        {"16.03.3305", {"12.06.3305", "18.06.3305", "19.06.3305"}},
        {"18.06.3305", {"18.06.3305", "19.06.3305", "08.08.3305"}},  // itself a sale
        {"10.11.3309", {"15.11.3309", "08.01.3310", "17.02.3310"}},  // up to the steady state
        {"20.02.3310", {"20.02.3310"}},                              // on sale every day by then
        {"01.01.3300", {"24.10.3304", "23.11.3304", "28.11.3304"}},  // before the calendar
        {"01.03.3310", {}},                                          // after it
        {std::nullopt, {}},
    };
    for (const auto& [players_date, next_sales] : cases) {
        const std::string name = players_date.value_or("no date");
        const std::optional<DateSerial> date =
            players_date ? std::optional<DateSerial>(date_of_text(*players_date)) : std::nullopt;
        std::set<std::string> named;
        // days_of returns copies of the days, so the loop does not depend on the temporary
        // calendar passed to it.
        for (const CalendarDay& day : days_of(sale_calendar(date))) {
            const std::string text = date_text(day.date);
            // An empty optional equals no string, so without a player's date no day may carry the
            // mark. The same holds for a date outside the calendar, such as 01.01.3300.
            EXPECT_EQ(day.players_date, text == players_date) << name << ": " << text;
            // For 01.03.3310 this expects the mark on the whole calendar, and for 01.01.3300 or no
            // date on none of it.
            EXPECT_EQ(day.before, date && day.date < *date) << name << ": " << text;
            if (day.next_sale) {
                EXPECT_TRUE(day.sale) << name << ": " << text;
                named.insert(text);
            }
        }
        // Comparing whole sets catches a missing mark as well as one too many.
        EXPECT_EQ(named, next_sales) << name;
    }
}

}  // namespace
}  // namespace velbrask
