// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/date_problem_sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "schedule/date_reading.h"

namespace velbrask {
namespace {

// Feeds typed texts through read_date_text and compares the sentence that date_problem_sentence
// makes of the resulting problem with the exact Russian wording. Because the problems come from
// the reader and are not built by hand, a row also fails when the reader classes its text
// differently.
TEST(DateProblemSentence, SaysInRussianWhatIsWrongWithTheTypedDate) {
    // typed | what the player reads
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "Введите дату в игре: дд.мм.гггг."},
        {"16/03/3305", "Число, месяц и год разделяются точками, например 16.03.3305."},
        {"16.03.305", "Дата пишется как дд.мм.гггг, например 16.03.3305."},
        {"16.03.0000", "Года 0000 нет: годы начинаются с 0001."},
        {"16.13.3305", "Месяца 13 нет: месяцы идут с 1 по 12."},
        {"16.0.3305", "Месяца 0 нет: месяцы идут с 1 по 12."},
        {"0.03.3305", "Дня 0 нет: дни начинаются с 1."},
        {"32.01.3305", "В январе 31 день."},
        {"31.04.3305", "В апреле 30 дней."},
        {"32.12.3305", "В декабре 31 день."},
        // February names its year, which decides its length.
        {"29.02.3305", "В феврале 3305 года 28 дней."},
        {"30.02.3308", "В феврале 3308 года 29 дней."},
        {"29.02.0100", "В феврале 0100 года 28 дней."},
    };
    for (const auto& [typed, sentence] : cases) {
        // Kept in a named variable because problem below points into it.
        const DateReading read = read_date_text(typed);
        const auto* problem = std::get_if<DateTextProblem>(&read);
        // The pointer is null when the reader accepted the text as a date; the assertion ends the
        // test before the dereference below.
        ASSERT_NE(problem, nullptr) << '"' << typed << '"';
        EXPECT_EQ(date_problem_sentence(*problem), sentence) << '"' << typed << '"';
    }
}

}  // namespace
}  // namespace velbrask
