// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/report_text.h"

namespace velbrask {

std::string report_text(const AvailabilityReport& report, std::string_view line_end) {
    std::string text;
    for (const std::string& line : report) {
        text += line;
        text += line_end;
    }
    return text;
}

}  // namespace velbrask
