// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

// With no session bus to reach, D-Bus would start one for the window's
// accessibility, which outlives the window and leaves its address in HOME.
// Names the user's bus where there is one, and otherwise none, so that
// nothing is started. Call before the application object.
void keepToTheUsersSessionBus();
