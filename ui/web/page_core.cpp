// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// What the page's script may ask the schedule: C functions that take and
// give UTF-8 text. A returned text lives until the next call of the same
// function, long enough for the script to copy it.
#include <string>
#include <variant>

#include "schedule/availability_report.h"
#include "schedule/date_problem_sentence.h"
#include "schedule/date_reading.h"
#include "schedule/next_sales_answer.h"
#include "schedule/report_text.h"

extern "C" {

// The report's four lines joined by line feeds, as a text box holds them.
const char* velbrask_report() {
    static std::string text;
    text = velbrask::report_text(velbrask::build_availability_report(), "\n");
    text.pop_back();
    return text.c_str();
}

// The next sales for the date the player typed, or "" if it is not a date.
const char* velbrask_next_sales(const char* typed) {
    static std::string text;
    const velbrask::DateReading today = velbrask::read_date_text(typed);
    const auto* serial = std::get_if<velbrask::DateSerial>(&today);
    text = serial == nullptr ? "" : velbrask::next_sales_answer(*serial);
    return text.c_str();
}

// Why the typed text is not a date, or "" if it is one.
const char* velbrask_date_problem(const char* typed) {
    static std::string text;
    const velbrask::DateReading today = velbrask::read_date_text(typed);
    const auto* problem = std::get_if<velbrask::DateTextProblem>(&today);
    text = problem == nullptr ? "" : velbrask::date_problem_sentence(*problem);
    return text.c_str();
}
}
