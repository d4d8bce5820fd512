// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "schedule/date_reading.h"

namespace velbrask {

// Why a typed date was refused, as one Russian sentence for the player:
// "В апреле 30 дней.", not just "invalid".
std::string date_problem_sentence(const DateTextProblem& problem);

}  // namespace velbrask
