// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

// Qt ends a start on a platform it cannot open with qFatal, which aborts and
// dumps core, after the toolkit and the libraries under it (libwayland
// among them) have printed lines of their own. Between these two calls,
// around the application object's construction, all of standard error is
// held back: on that failure the program says why in one plain message,
// naming what to do, and exits 1; otherwise what was held is passed on.
void holdPlatformMessages();
void passOnPlatformMessages();
