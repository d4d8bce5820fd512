// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "schedule/report_text.h"

#include <gtest/gtest.h>

namespace velbrask {
namespace {

// Every line ends with the break, the empty one and the last included.
TEST(ReportText, EachLineEndsWithTheLineEnd) {
    const AvailabilityReport report{"a, b", "c", "", "d"};
    EXPECT_EQ(report_text(report, "\n"), "a, b\nc\n\nd\n");
    EXPECT_EQ(report_text(report, "\r\n"), "a, b\r\nc\r\n\r\nd\r\n");
}

}  // namespace
}  // namespace velbrask
