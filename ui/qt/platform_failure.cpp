// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "platform_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        QString reason =
            (heldMessages.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : heldMessages.first().text)
                .trimmed();
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            reason += QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        }
        (void)std::fprintf(stderr,
                           "velbrask: cannot open the window: %s\n"
                           "Start it from a desktop session, or use velbrask-report for the dates as text.\n",
                           qPrintable(reason));
        std::_Exit(1);
    }
    if (QByteArrayView(context.category).startsWith("qt.qpa")) {
        heldMessages.append({type, context.category, text});
        return;
    }
    qtHandler(type, context, text);
}

}  // namespace

void holdPlatformMessages() {
    qtHandler = qInstallMessageHandler(hold);
}

void passOnPlatformMessages() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}
