// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_problem_sentence.h"

#include <array>
#include <string_view>

#include "schedule/date_serial.h"
#include "schedule/days_in_russian.h"

namespace velbrask {

// Gives each kind of problem a whole Russian sentence, with its capital and full stop, that can be
// shown by itself. Most are fixed text; a wrong month is quoted back, and a day past the month's
// end is answered with the month's real length, put together piece by piece.
std::string date_problem_sentence(const DateTextProblem& problem) {
    using Kind = DateTextProblem::Kind;
    // "В апреле", the month in the prepositional case.
    constexpr std::array<std::string_view, 12> in_month = {"январе",   "феврале", "марте",  "апреле",
                                                           "мае",      "июне",    "июле",   "августе",
                                                           "сентябре", "октябре", "ноябре", "декабре"};
    switch (problem.kind) {
        // Nothing typed yet gets a request for a date, not the correction that a malformed one
        // gets.
        case Kind::empty:
            return "Введите дату в игре: дд.мм.гггг.";
        case Kind::not_in_form:
            return "Дата пишется как дд.мм.гггг, например 16.03.3305.";
        case Kind::not_dotted:
            return "Число, месяц и год разделяются точками, например 16.03.3305.";
        case Kind::no_year_zero:
            return "Года 0000 нет: годы начинаются с 0001.";
        case Kind::no_such_month:
            return "Месяца " + std::to_string(problem.month) + " нет: месяцы идут с 1 по 12.";
        case Kind::no_day_zero:
            return "Дня 0 нет: дни начинаются с 1.";
        case Kind::past_month_end: {
            std::string text = "В ";
            // Month 4 reads entry 3, giving "В апреле"; at() throws if the month is outside 1 to
            // 12.
            text += in_month.at(problem.month - 1);
            // The year matters only to February, whose length changes in leap years, and goes
            // between the month and the number of days.
            if (problem.month == 2) {
                text += ' ';
                text += year_text(problem.year);
                text += " года";
            }
            text += ' ';
            text += days_in_russian(problem.days_in_month);
            return text + '.';
        }
    }
    // Every kind listed has returned by now; this answers any other value.
    return "Это не дата.";
}

}  // namespace velbrask
