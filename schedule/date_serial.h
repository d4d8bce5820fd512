#pragma once

#include <cstdint>
#include <string>

namespace velbrask {

// A whole count of days; serial 0 is 30 December 1899 on the proleptic
// Gregorian calendar.
using DateSerial = std::int32_t;

// The last serial whose year <chrono> can hold (31 December 32767).
inline constexpr DateSerial last_formattable_serial = 11'274'306;

// "dd.mm.yyyy" with no locale involved: zero-padded day and month, the year
// padded to at least four digits. Days before 1 January 0001 have no date
// and read "00.00.0000". Throws std::out_of_range past
// last_formattable_serial.
std::string date_text(DateSerial serial);

}  // namespace velbrask
