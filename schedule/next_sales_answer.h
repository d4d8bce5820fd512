// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "schedule/date_serial.h"

namespace velbrask {

// When a player on today can buy the sub-modem: the next three sale days
// and how far each is, as one Russian sentence that names today, the same
// for every front end. "На 16.03.3305: ближайшая продажа суб-модема —
// 12.06.3305, через 88 дней; затем 18.06.3305, через 94 дня, и 19.06.3305,
// через 95 дней."
std::string next_sales_answer(DateSerial today);

}  // namespace velbrask
