// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "cli/calendar_printout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "schedule/calendar_words.h"
#include "schedule/date_serial.h"

namespace {

using velbrask::CalendarDay;
using velbrask::CalendarMonth;

// A day is its mark of where it stands, two digits and its mark of a sale:
// ">12*", the marks standing between the digits as cal's spaces do.
constexpr std::size_t cell_width = 4;
constexpr std::size_t month_width = 7 * cell_width;
constexpr std::string_view month_gap = "    ";
constexpr std::size_t months_across = 2;

// name | mark | the colour it adds
struct Mark {
    std::string_view word;
    char symbol;
    std::string_view colour;
};
// Backgrounds with black text, as the page fills its days, which read on a
// light terminal as on a dark one; the player's date reversed.
constexpr Mark sale{velbrask::sale_word, '*', "30;42"};
constexpr Mark every_day{velbrask::every_day_word, '+', "30;42;4"};
constexpr Mark players_date{velbrask::players_date_word, '@', "1;7"};
constexpr Mark next_sale{velbrask::next_sale_word, '>', "30;43"};
constexpr Mark before{velbrask::before_word, '.', "2"};

// Columns a UTF-8 text takes on a terminal: every character here takes one,
// and a colour code none.
std::size_t columns(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\x1b') {
            at = text.find('m', at);
        } else if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U) {
            ++count;
        }
    }
    return count;
}

std::string centred(std::string_view text, std::size_t width) {
    const std::size_t left = (width - std::min(width, columns(text))) / 2;
    std::string line(left, ' ');
    line += text;
    line.append(width - std::min(width, left + columns(text)), ' ');
    return line;
}

std::string day_cell(const CalendarDay& day, unsigned number, bool colour) {
    const Mark* where = day.players_date ? &players_date
                        : day.next_sale  ? &next_sale
                        : day.before     ? &before
                                         : nullptr;
    const Mark* kind = day.every_day_begins ? &every_day : day.sale ? &sale : nullptr;
    std::string cell(1, where != nullptr ? where->symbol : ' ');
    cell += number < 10 ? ' ' : static_cast<char>('0' + number / 10);
    cell += static_cast<char>('0' + number % 10);
    cell += kind != nullptr ? kind->symbol : ' ';
    if (!colour || (where == nullptr && kind == nullptr)) {
        return cell;
    }
    // Appends, not +, which GCC 12 takes for an overlapping copy.
    std::string coloured = "\x1b[";
    for (const Mark* mark : {kind, where}) {
        if (mark != nullptr) {
            coloured += coloured.back() == '[' ? "" : ";";
            coloured += mark->colour;
        }
    }
    coloured += 'm';
    coloured += cell;
    coloured += "\x1b[0m";
    return coloured;
}

// The month's lines: its name, the weekdays and six weeks, blank where it
// has fewer, so that the months beside it line up.
std::array<std::string, 8> month_lines(const CalendarMonth& month, bool colour) {
    std::array<std::string, 8> lines;
    lines[0] = centred(velbrask::month_names.at(month.month - 1), month_width);
    for (const std::string_view weekday : velbrask::weekday_abbreviations) {
        lines[1] += ' ';
        lines[1] += weekday;
        lines[1] += ' ';
    }
    std::size_t column = month.first_weekday;
    std::size_t week = 2;
    lines[week].append(column * cell_width, ' ');
    for (unsigned number = 1; const CalendarDay& day : month.days) {
        lines[week] += day_cell(day, number++, colour);
        if (++column == 7) {
            column = 0;
            ++week;
        }
    }
    return lines;
}

void trim_end(std::string& line) {
    line.erase(line.find_last_not_of(' ') + 1);
}

}  // namespace

std::string calendar_printout(const std::vector<CalendarMonth>& calendar, bool colour) {
    std::string text;
    const std::size_t width = months_across * month_width + month_gap.size();
    bool marks_players_date = false;
    for (auto month = calendar.begin(); month != calendar.end();) {
        const int year = month->year;
        std::string title = centred(velbrask::year_text(year), width);
        trim_end(title);
        text += text.empty() ? "" : "\n";
        text += title;
        text += '\n';
        while (month != calendar.end() && month->year == year) {
            std::array<std::array<std::string, 8>, months_across> across;
            std::size_t shown = 0;
            for (; shown < months_across && month != calendar.end() && month->year == year;
                 ++shown, ++month) {
                across.at(shown) = month_lines(*month, colour);
                marks_players_date |= std::ranges::any_of(month->days, [](const CalendarDay& day) {
                    return day.players_date || day.before || day.next_sale;
                });
            }
            text += '\n';
            for (std::size_t row = 0; row < 8; ++row) {
                std::string line;
                for (std::size_t at = 0; at < shown; ++at) {
                    const std::string& part = across.at(at)[row];
                    line += at == 0 ? "" : month_gap;
                    line += part;
                    line.append(month_width - std::min(month_width, columns(part)), ' ');
                }
                trim_end(line);
                if (!line.empty() || row < 2) {
                    text += line;
                    text += '\n';
                }
            }
        }
    }
    text += "\n";
    std::vector<const Mark*> legend{&sale, &every_day};
    if (marks_players_date) {
        legend.insert(legend.end(), {&players_date, &next_sale, &before});
    }
    for (const Mark* mark : legend) {
        text += mark->symbol;
        text += ' ';
        text += mark->word;
        text += '\n';
    }
    return text;
}
