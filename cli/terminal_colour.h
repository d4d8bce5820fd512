// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

namespace velbrask {

// Whether what goes to standard output may be coloured: only on a terminal,
// not where NO_COLOR is set to anything or TERM is "dumb", so that a pipe, a
// file or a copy gets plain characters. A Windows console is first asked to
// read colour codes, and takes none if it cannot.
bool standard_output_takes_colour();

}  // namespace velbrask
