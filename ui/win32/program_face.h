// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include "ui/win32/form.h"

// The font the window can be drawn in: the designed one where the system has
// its face for the character set (any real Windows), otherwise the same font
// in the program's own face, which has the designed metrics and comes from
// the executable's resources.
FontDescription availableFont(HINSTANCE instance, const FontDescription& designed);
