// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// Any text at all: reading it neither crashes nor reads past it, and a date
// it accepts is the one typed, which date_text writes back into the same
// date.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "schedule/date_reading.h"
#include "schedule/date_serial.h"

namespace {

// Day, month and year of a text the reader accepted, or of a date text.
std::array<unsigned, 3> numbers_of(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    std::array<unsigned, 3> numbers{};
    const char* at = text.data();
    for (unsigned& number : numbers) {
        at = std::from_chars(at, text.data() + text.size(), number).ptr + 1;
    }
    return numbers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const velbrask::DateReading read = velbrask::read_date_text(text);
    if (const auto* serial = std::get_if<velbrask::DateSerial>(&read)) {
        const std::string written = velbrask::date_text(*serial);
        const velbrask::DateReading again = velbrask::read_date_text(written);
        const auto* read_again = std::get_if<velbrask::DateSerial>(&again);
        if (numbers_of(text) != numbers_of(written) || read_again == nullptr || *read_again != *serial) {
            std::abort();
        }
    }
    return 0;
}
