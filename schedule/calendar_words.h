// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace velbrask {

// The Russian a calendar of the sale days is read in, the same in every
// front end.
inline constexpr std::array<std::string_view, 12> month_names = {"Январь",   "Февраль", "Март",   "Апрель",
                                                                 "Май",      "Июнь",    "Июль",   "Август",
                                                                 "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
// As a date says it: "12 июня".
inline constexpr std::array<std::string_view, 12> month_names_in_dates = {
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
inline constexpr std::array<std::string_view, 7> weekday_abbreviations = {"Пн", "Вт", "Ср", "Чт",
                                                                          "Пт", "Сб", "Вс"};

// What each mark on a day means.
inline constexpr std::string_view sale_word = "продажа";
inline constexpr std::string_view every_day_word = "с этого дня — каждый день";
inline constexpr std::string_view players_date_word = "ваша дата";
inline constexpr std::string_view next_sale_word = "ближайшая продажа";
inline constexpr std::string_view before_word = "до вашей даты";

}  // namespace velbrask
