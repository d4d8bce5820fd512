// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

// What the desktop knows the program by: its version, and the id of its
// desktop entry, by which docks match the window to its launcher (and which
// Wayland takes as the application's id). Set before the application object.
void setApplicationIdentity();
