// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Qt's own words, such as the box's context menu, in the user's language,
// from the translations that Qt installs. Without one for the language they
// stay English.
void installToolkitTranslation(QCoreApplication& application);
