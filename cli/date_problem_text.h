// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "schedule/date_reading.h"

// Why a date could not be read, in the terminal's English: "April has 30
// days", not just "invalid".
std::string date_problem_text(const velbrask::DateTextProblem& problem);
