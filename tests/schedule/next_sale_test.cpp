// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/next_sale.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "schedule/availability_report.h"
#include "schedule/date_reading.h"
#include "tests/schedule/civil_days.h"

namespace velbrask {
namespace {

// Checks next_sale on chosen days and then on each day around the report's range, where the
// report's own list supplies the answer. Dates are written as text: serial_of turns them into
// serials through read_date_text, and days_between measures distances through days_from_civil. The
// last two tests compare finished Russian text, first the day counts and then the sentence made
// from the answer.
DateSerial serial_of(const std::string& text) {
    const DateReading read = read_date_text(text);
    // EXPECT is used because ASSERT needs a function returning void. The fallback 0 on the next
    // line keeps std::get from throwing, so the test is marked as failed but carries on.
    EXPECT_TRUE(std::holds_alternative<DateSerial>(read)) << text;
    return std::holds_alternative<DateSerial>(read) ? std::get<DateSerial>(read) : 0;
}

// Days between two dates by an independent day count.
long long days_between(const std::string& from, const std::string& to) {
    // Cuts at fixed positions, so day and month need two digits each: 5.3.3305 would be cut
    // wrongly.
    const auto civil = [](const std::string& text) {
        return days_from_civil(std::stoll(text.substr(6)), std::stoul(text.substr(3, 2)),
                               std::stoul(text.substr(0, 2)));
    };
    return civil(to) - civil(from);
}

TEST(NextSale, AcrossItsFourRegionsAndTheDaysThatMatter) {
    // today | the sale day | on sale every day from then on
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"01.01.0001", "24.10.3304", false},  // long before the first listed day
        {"27.08.3304", "24.10.3304", false},  // day 2000, the first examined
        {"23.10.3304", "24.10.3304", false},
        {"24.10.3304", "24.10.3304", false},  // day 2058, the first listed
        {"25.10.3304", "23.11.3304", false},
        {"16.03.3305", "12.06.3305", false},
        {"17.06.3305", "18.06.3305", false},
        {"18.06.3305", "18.06.3305", false},  // day 2295
        {"19.06.3305", "19.06.3305", false},  // day 2296, the day after
        {"20.06.3305", "08.08.3305", false},
        {"20.02.3308", "19.03.3308", false},  // across 29.02.3308
        {"08.01.3310", "08.01.3310", false},  // day 3960, the last listed
        {"09.01.3310", "17.02.3310", true},   // day 3961: on sale every day from day 4000
        {"16.02.3310", "17.02.3310", true},
        {"17.02.3310", "17.02.3310", true},  // day 4000
        {"18.02.3310", "18.02.3310", true},
        {"31.12.9999", "31.12.9999", true},
    };
    for (const auto& [today, sale, every_day] : cases) {
        const NextSale next = next_sale(serial_of(today));
        EXPECT_EQ(date_text(next.date), sale) << today;
        // From 16.03.3305 to 12.06.3305 this is 15 + 30 + 31 + 12 = 88 days; a day that is itself
        // a sale day gives 0.
        EXPECT_EQ(next.days_away, days_between(today, sale)) << today;
        // The flag describes the sale day found and not today: it is already true for 09.01.3310,
        // 39 days before daily sales begin.
        EXPECT_EQ(next.every_day, every_day) << today;
    }
}

// The answer for every day around the report's range is the report's own:
// its first listed date on or after the day, or its steady-state date.
TEST(NextSale, AgreesWithTheReportOnEveryDay) {
    const AvailabilityReport report = build_availability_report();
    std::vector<DateSerial> listed;
    // A date and its separator take 10 + 2 characters, so dates start at 0, 12, 24 and so on up to
    // 840 in a list of 850.
    for (std::size_t at = 0; at < report[0].size(); at += 12) {
        listed.push_back(serial_of(report[0].substr(at, 10)));
    }
    ASSERT_EQ(listed.size(), 71U);
    // Takes the ten characters from "17." on out of the sentence. Positions are in bytes, for find
    // and substr alike, so the Cyrillic letters before the date do no harm.
    const DateSerial steady_state = serial_of(report[1].substr(report[1].find("17."), 10));
    for (DateSerial today = listed.front() - 100; today <= steady_state + 10; ++today) {
        // The answer when no listed sale is left: the steady-state date before it is reached, and
        // today itself from then on.
        DateSerial expected = today >= steady_state ? today : steady_state;
        // The list ascends, so the first date not before today is the nearest one and the search
        // can stop there.
        for (const DateSerial sale : listed) {
            if (sale >= today) {
                expected = sale;
                break;
            }
        }
        ASSERT_EQ(next_sale(today).date, expected) << date_text(today);
    }
}

TEST(DaysInRussian, TakesThePluralOfEveryCount) {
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
        {10'000, "10\u00A0000 дней"},
        {1'000'021, "1\u00A0000\u00A0021 день"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(days_in_russian(count), text);
    }
}

TEST(NextSaleSentence, SaysWhenAndHowFar) {
    // The rows cover a sale still to come, a sale on the day itself, and daily sales both ahead
    // and already begun. 07.08.3305 gives a distance of one day, which needs the singular день.
    const std::pair<const char*, const char*> cases[] = {
        {"16.03.3305", "Ближайшая продажа суб-модема — 12.06.3305, через 88 дней."},
        {"07.08.3305", "Ближайшая продажа суб-модема — 08.08.3305, через 1 день."},
        {"18.06.3305", "Суб-модем продаётся в этот же день, 18.06.3305."},
        {"09.01.3310", "Начиная с 17.02.3310, через 39 дней, суб-модем продаётся каждый день."},
        {"17.02.3310",
         "Суб-модем продаётся в этот день, 17.02.3310: начиная с 17.02.3310 он продаётся каждый день."},
        {"01.05.3311",
         "Суб-модем продаётся в этот день, 01.05.3311: начиная с 17.02.3310 он продаётся каждый день."},
    };
    for (const auto& [today, sentence] : cases) {
        EXPECT_EQ(next_sale_sentence(next_sale(serial_of(today))), sentence) << today;
    }
}

}  // namespace
}  // namespace velbrask
