// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// A multi-line edit whose text must all be seen: it shows from its first
// row, with a vertical scroll bar exactly when the rows do not all fit. An
// edit control reads its scroll bar style only when it is created, so the
// box may be made anew, with the same place, font, order, focus and text,
// and the old one destroyed; each function returns the box to use from then.

// Shows the text from its first row, and adds the scroll bar if it is needed.
HWND showWholeText(HWND box);

// The box without its scroll bar, for judging afresh after its size or font
// changed.
HWND withoutScrollBar(HWND box);
