// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/qt/session_bus.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

// Fills in DBUS_SESSION_BUS_ADDRESS only when it is unset or empty: a runtime directory
// /run/user/1000 that holds bus gives unix:path=/run/user/1000/bus, and anything else gives
// disabled:.
void keepToTheUsersSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
    const bool hasUserBus = !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo(userBus).exists();
    qputenv("DBUS_SESSION_BUS_ADDRESS", hasUserBus ? "unix:path=" + QFile::encodeName(userBus) : "disabled:");
}
