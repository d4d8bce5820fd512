// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_serial.h"

#include <array>
#include <charconv>
#include <chrono>

namespace velbrask {
namespace {

using namespace std::chrono;

// Converts between day serials and calendar dates, and writes dates and years as text. Both
// directions of the <chrono> conversion measure from this epoch, while civil_date sends serials
// past the last <chrono> year to the integer arithmetic of civil_from_serial. date_text first
// turns away days before year 1, then has append_padded write each part, the same helper that
// year_text uses.
constexpr sys_days serial_epoch = sys_days{year{1899} / December / 30};
constexpr sys_days first_day_of_calendar = sys_days{year{1} / January / 1};
// The last day whose year <chrono> holds, 31 December 32767.
constexpr DateSerial last_chrono_serial = (sys_days{year::max() / December / 31} - serial_epoch).count();

struct CivilDate {
    long long year;
    unsigned month;
    unsigned day;
};

// Past <chrono>'s years: the proleptic Gregorian calendar in 64-bit
// arithmetic, counting 400-year eras of 146097 days from 1 March 0000.
constexpr CivilDate civil_from_serial(DateSerial serial) {
    // Serial 0 gives 693899, which is era 4 and day 109511 of it, then year 299 of the era and day
    // 304 of that year, and so 30 December 1899. The divisions truncate toward zero, so shifted
    // must not be negative; civil_date passes only serials past 32767.
    const long long shifted = static_cast<long long>(serial) + 693'594 + 305;  // days since 1 March 0000
    const long long era = shifted / 146'097;
    const long long day_of_era = shifted - era * 146'097;
    // Years here begin in March, which puts a leap day at the very end of its year. The three
    // corrections take out the leap days before dividing by 365.
    const long long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    // Five months from March on hold 153 days, which lets whole-number division find the month
    // without a table.
    const long long month_from_march = (5 * day_of_year + 2) / 153;
    const auto day = static_cast<unsigned>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const auto month =
        static_cast<unsigned>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    return {.year = year_of_era + era * 400 + (month <= 2 ? 1 : 0), .month = month, .day = day};
}

CivilDate civil_date(DateSerial serial) {
    if (serial > last_chrono_serial) {
        return civil_from_serial(serial);
    }
    const year_month_day date = calendar_date(serial);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<unsigned>(date.month()),
            .day = static_cast<unsigned>(date.day())};
}

void append_padded(std::string& out, long long value, int width) {
    // The longest long long takes 20 characters with its sign, so to_chars has room and error
    // needs no check.
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), value);
    const auto length = static_cast<int>(end - digits.begin());
    // The comparison keeps a number wider than width from giving a negative count, which would
    // turn into a huge size: 5 at width 2 becomes "05", 33050 at width 4 stays whole.
    out.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
    out.append(digits.begin(), end);
}

}  // namespace

std::string year_text(long long year_number) {
    std::string text;
    append_padded(text, year_number, 4);
    return text;
}

DateSerial date_serial(int year_number, unsigned month_number, unsigned day_number) {
    return date_serial(year{year_number} / month{month_number} / day{day_number});
}

DateSerial date_serial(year_month_day date) {
    return static_cast<DateSerial>((sys_days{date} - serial_epoch).count());
}

year_month_day calendar_date(DateSerial serial) {
    return year_month_day{serial_epoch + days{serial}};
}

std::string date_text(DateSerial serial) noexcept {
    if (serial_epoch + days{serial} < first_day_of_calendar) {
        return "00.00.0000";
    }
    const CivilDate date = civil_date(serial);
    // At most 13 characters: the string's own buffer holds them, and nothing
    // is allocated that could fail.
    std::string text;
    append_padded(text, date.day, 2);
    text += '.';
    append_padded(text, date.month, 2);
    text += '.';
    append_padded(text, date.year, 4);
    return text;
}

}  // namespace velbrask
