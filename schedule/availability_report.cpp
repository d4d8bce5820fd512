// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/availability_report.h"

#include <string_view>
#include <utility>

namespace velbrask {
namespace {

// Builds the four lines of the report afresh on each call. The list comes from testing every day
// number in the range against the sale rule, and the line after it from the last day of that same
// range, so the two stay in step if the range changes.
constexpr std::string_view separator = ", ";
constexpr std::string_view steady_state_head = "Начиная с ";
constexpr std::string_view steady_state_tail = " каждый день.";
constexpr std::string_view warning_part_1 =
    "Внимание! Если вы прилетели на пиратскую базу раньше срока, ни в коем случае не "
    "пропускайте ход в режиме правительства! Переключитесь на магазин и нажимайте "
    "пробел там, а когда уже наступит срок переключитесь обратно в правительство! ";
constexpr std::string_view warning_part_2 =
    "Иначе из-за бага в игре вы можете не получить модем в указаные даты.";

std::string availability_list() {
    std::string list;
    // Both ends are tested, so last_day is listed too if it is a sale day.
    for (DayNumber day = first_day; day <= last_day; ++day) {
        if (!is_sale_day(day)) {
            continue;
        }
        // Put before each date but the first, so the list neither starts nor ends with a
        // separator.
        if (!list.empty()) {
            list += separator;
        }
        // A day number is an offset from base_serial: day 10 is serial 511051.
        list += date_text(date_serial_of(day));
    }
    return list;
}

std::string steady_state_line() {
    std::string line{steady_state_head};
    line += date_text(date_serial_of(last_day));
    line += steady_state_tail;
    return line;
}

}  // namespace

AvailabilityReport build_availability_report() {
    std::string warning{warning_part_1};
    warning += warning_part_2;
    // The order here is the order of the lines; the empty string is the blank third line.
    return {availability_list(), steady_state_line(), std::string{}, std::move(warning)};
}

}  // namespace velbrask
