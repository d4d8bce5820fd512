// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/qt/application_identity.h"

#include <QGuiApplication>

// Stores two string-literal macros through Qt's static setters, which can be called before an
// application object exists.
void setApplicationIdentity() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VELBRASK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(VELBRASK_DESKTOP_ENTRY_ID));
}
