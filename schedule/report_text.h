// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "schedule/availability_report.h"

namespace velbrask {

// The report as one text: each line followed by line_end, the last one too,
// as a terminal prints it ("\n") or a Windows edit control holds it ("\r\n").
std::string report_text(const AvailabilityReport& report, std::string_view line_end);

}  // namespace velbrask
