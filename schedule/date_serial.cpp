#include "date_serial.h"

#include <array>
#include <charconv>
#include <chrono>
#include <stdexcept>

namespace velbrask {
namespace {

using namespace std::chrono;

constexpr sys_days serial_epoch = sys_days{year{1899} / December / 30};
constexpr sys_days first_day_of_calendar = sys_days{year{1} / January / 1};

static_assert((sys_days{year::max() / December / 31} - serial_epoch).count() == last_formattable_serial);

void append_padded(std::string& out, int value, int width) {
    std::array<char, 16> digits{};
    const auto [end, error] = std::to_chars(digits.begin(), digits.end(), value);
    const auto length = static_cast<int>(end - digits.begin());
    out.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
    out.append(digits.begin(), end);
}

}  // namespace

std::string date_text(DateSerial serial) {
    if (serial > last_formattable_serial) {
        throw std::out_of_range("date serial past the year 32767");
    }
    const sys_days day = serial_epoch + days{serial};
    if (day < first_day_of_calendar) {
        return "00.00.0000";
    }
    const year_month_day date{day};
    std::string text;
    text.reserve(10);
    append_padded(text, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    text += '.';
    append_padded(text, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    text += '.';
    append_padded(text, static_cast<int>(date.year()), 4);
    return text;
}

}  // namespace velbrask
