// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/sale_days.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "schedule/availability_report.h"
#include "schedule/date_reading.h"
#include "tests/schedule/civil_days.h"
#include "tests/schedule/typed_date.h"

namespace velbrask {
namespace {

// Days between two dates by an independent day count.
long long days_between(const std::string& from, const std::string& to) {
    const auto civil = [](const std::string& text) {
        return days_from_civil(std::stoll(text.substr(6)), std::stoul(text.substr(3, 2)),
                               std::stoul(text.substr(0, 2)));
    };
    return civil(to) - civil(from);
}

TEST(SaleDaysFrom, AcrossItsRegionsAndTheDaysThatMatter) {
    // today | the next three sale days, a '*' on the one from which it is on
    // sale every day
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"01.01.0001", {"24.10.3304", "23.11.3304", "28.11.3304"}},  // long before the first listed day
        {"27.08.3304", {"24.10.3304", "23.11.3304", "28.11.3304"}},  // day 2000, the first examined
        {"24.10.3304", {"24.10.3304", "23.11.3304", "28.11.3304"}},  // day 2058, the first listed
        {"25.10.3304", {"23.11.3304", "28.11.3304", "05.12.3304"}},
        {"16.03.3305", {"12.06.3305", "18.06.3305", "19.06.3305"}},
        {"18.06.3305", {"18.06.3305", "19.06.3305", "08.08.3305"}},   // day 2295, then 2296
        {"20.02.3308", {"19.03.3308", "16.04.3308", "16.05.3308"}},   // across 29.02.3308
        {"10.11.3309", {"15.11.3309", "08.01.3310", "*17.02.3310"}},  // two listed days left
        {"16.11.3309", {"08.01.3310", "*17.02.3310"}},                // one left
        {"08.01.3310", {"08.01.3310", "*17.02.3310"}},                // day 3960, the last listed
        {"09.01.3310", {"*17.02.3310"}},                              // none left
        {"16.02.3310", {"*17.02.3310"}},
        {"17.02.3310", {"*17.02.3310"}},  // day 4000
        {"18.02.3310", {"*18.02.3310"}},
        {"31.12.9999", {"*31.12.9999"}},
    };
    for (const auto& [today, expected] : cases) {
        std::vector<SaleDay> want;
        for (const std::string& sale : expected) {
            const bool every_day = sale.front() == '*';
            const std::string date = every_day ? sale.substr(1) : sale;
            want.push_back({.date = date_of_text(date),
                            .days_away = static_cast<int>(days_between(today, date)),
                            .every_day = every_day});
        }
        EXPECT_EQ(sale_days_from(date_of_text(today), 3), want) << today;
    }
}

TEST(SaleDaysFrom, GivesAtMostTheCountAskedFor) {
    // Before the listed days, on the first day of sales every day, and after it.
    for (const char* day : {"16.03.3305", "17.02.3310", "01.01.3320"}) {
        EXPECT_TRUE(sale_days_from(date_of_text(day), 0).empty()) << day;
        EXPECT_EQ(sale_days_from(date_of_text(day), 1).size(), 1U) << day;
    }
    const DateSerial today = date_of_text("16.03.3305");
    // All that remain: the listed days from 12.06.3305 on, then 17.02.3310.
    const std::vector<SaleDay> all = sale_days_from(today, 1000);
    ASSERT_EQ(all.size(), 64U);
    EXPECT_TRUE(all.back().every_day);
    EXPECT_EQ(date_text(all.back().date), "17.02.3310");
}

// The sale days for every day around the report's range are the report's
// own: its listed dates on or after the day, then its steady-state date.
TEST(SaleDaysFrom, AgreesWithTheReportOnEveryDay) {
    const AvailabilityReport report = build_availability_report();
    std::vector<DateSerial> listed;
    for (std::size_t at = 0; at < report[0].size(); at += 12) {
        listed.push_back(date_of_text(report[0].substr(at, 10)));
    }
    ASSERT_EQ(listed.size(), 71U);
    const DateSerial steady_state = date_of_text(report[1].substr(report[1].find("17."), 10));
    for (DateSerial today = listed.front() - 100; today <= steady_state + 10; ++today) {
        std::vector<DateSerial> expected;
        if (today >= steady_state) {
            expected.push_back(today);
        } else {
            const auto next = std::ranges::lower_bound(listed, today);
            expected.assign(next, next + std::min<std::ptrdiff_t>(3, listed.end() - next));
            if (expected.size() < 3) {
                expected.push_back(steady_state);
            }
        }
        std::vector<DateSerial> got;
        for (const SaleDay& sale : sale_days_from(today, 3)) {
            got.push_back(sale.date);
            ASSERT_EQ(sale.days_away, sale.date - today) << date_text(today);
            ASSERT_EQ(sale.every_day, sale.date >= steady_state) << date_text(today);
        }
        ASSERT_EQ(got, expected) << date_text(today);
    }
}

}  // namespace
}  // namespace velbrask
