// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

// Qt ends a start on a platform it cannot open with qFatal, which aborts and
// dumps core. Between these two calls, around the application object's
// construction, the platform's own words are held back: on that failure they
// become the reason in one plain message and the program exits 1; otherwise
// they are passed on as Qt would have printed them.
void holdPlatformMessages();
void passOnPlatformMessages();
