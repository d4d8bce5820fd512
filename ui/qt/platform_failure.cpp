// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/qt/platform_failure.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A platform plugin that Qt tried, and what was said while it tried.
struct Attempt {
    QString platform;
    // False when Qt could not find the plugin, true when it found the plugin but could not load
    // it.
    bool found = false;
    // The messages that arrived after the previous attempt and before this one was reported.
    QStringList words;
};

// A copy of the original standard error while descriptor 2 is redirected, otherwise -1.
int callersStandardError = -1;
// The memory file that takes standard error's place between the two public calls; -1 means that
// nothing is redirected.
int heldStandardError = -1;
// The handler in place before hold, which passes messages on to it until it is reinstalled.
QtMessageHandler qtHandler = nullptr;
QList<Attempt> attempts;
QStringList wordsSinceLastAttempt;

bool isWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

// What was said while the attempt was made that begins with these words.
QString said(const Attempt& attempt, QLatin1String beginning) {
    const auto words = std::ranges::find_if(
        attempt.words, [beginning](const QString& words) { return words.startsWith(beginning); });
    return words != attempt.words.end() ? *words : QString();
}

QString reasonFor(const Attempt& attempt) {
    if (!attempt.found) {
        return isWayland(attempt.platform)
                   ? QStringLiteral("Qt's Wayland platform plugin is not installed")
                   : QStringLiteral("there is no Qt platform plugin \"%1\"").arg(attempt.platform);
    }
    if (isWayland(attempt.platform) &&
        !said(attempt, QLatin1String("Failed to create wl_display")).isEmpty()) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        QString reason = QStringLiteral("could not connect to the Wayland display %1").arg(display);
        // A display name that is not an absolute path is looked up in XDG_RUNTIME_DIR, so only
        // then does its absence matter.
        if (!display.startsWith(QLatin1Char('/')) && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            reason += QStringLiteral(" (XDG_RUNTIME_DIR is not set)");
        }
        return reason;
    }
    if (attempt.platform == QLatin1String("xcb")) {
        // Only for the case where WAYLAND_DISPLAY is set; when both are empty, fail adds a remark
        // that covers the two.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            return QStringLiteral("DISPLAY is not set");
        }
        // The X11 plugin names the display it could not reach.
        if (QString words = said(attempt, QLatin1String("could not connect to display")); !words.isEmpty()) {
            return words;
        }
    }
    return QStringLiteral("the Qt platform plugin \"%1\" could not start").arg(attempt.platform);
}

// Joins the reason for each recorded attempt with "; " into one message and ends the process.
[[noreturn]] void fail(const QString& fatalText) {
    QStringList reasons;
    bool waylandPluginMissing = false;
    for (const Attempt& attempt : attempts) {
        reasons << reasonFor(attempt);
        waylandPluginMissing = waylandPluginMissing || (!attempt.found && isWayland(attempt.platform));
    }
    // With no attempt recorded, the first line of Qt's fatal text has to serve as the reason.
    if (reasons.isEmpty()) {
        reasons << fatalText.section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    QString reason = reasons.join(QStringLiteral("; "));
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        reason += QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    const QString advice =
        waylandPluginMissing ? QStringLiteral("Install Qt's Wayland platform plugin (on Debian, qt6-wayland)")
                             : QStringLiteral("Start it from a desktop session");
    const QByteArray message = QStringLiteral(
                                   "velbrask: cannot open the window: %1\n"
                                   "%2, or use velbrask-report for the dates as text.\n")
                                   .arg(reason, advice)
                                   .toLocal8Bit();
    // Descriptor 2 may be the memory file, which vanishes with the process, so the message goes to
    // the saved copy when there is one.
    const int out = callersStandardError != -1 ? callersStandardError : STDERR_FILENO;
    // Nothing is left to tell if standard error fails.
    [[maybe_unused]] const ssize_t written =
        ::write(out, message.constData(), static_cast<size_t>(message.size()));
    // Ends at once, without abort and so without a core dump, and without running exit handlers or
    // static destructors. The held text is dropped.
    std::_Exit(1);
}

// Qt says which platform plugin it tried in words of its own, always in
// English: "Could not find the Qt platform plugin "wayland" in """, or
// "Could not load the Qt platform plugin "xcb" in "" even though it was found.".
void note(const QString& text) {
    static const QRegularExpression tried(
        QStringLiteral(R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"));
    if (const QRegularExpressionMatch match = tried.match(text); match.hasMatch()) {
        // Qt reports an attempt after making it, so the words gathered so far belong to it. For
        // "Could not load the Qt platform plugin "xcb"", the captures are load and xcb, and found
        // becomes true.
        attempts.append({.platform = match.captured(2),
                         .found = match.captured(1) == QLatin1String("load"),
                         .words = wordsSinceLastAttempt});
        wordsSinceLastAttempt.clear();
    } else {
        wordsSinceLastAttempt << text.trimmed();
    }
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // fail does not return, so control never goes back to Qt, which would abort after a fatal
    // message.
    if (type == QtFatalMsg) {
        fail(text);
    }
    note(text);
    qtHandler(type, context, text);
}

}  // namespace

void holdPlatformMessages() {
    // Installed before the redirection and kept if that fails, so a fatal message is still
    // explained in plain words.
    qtHandler = qInstallMessageHandler(hold);
    (void)std::fflush(stderr);
    heldStandardError = memfd_create("velbrask-start", MFD_CLOEXEC);
    if (heldStandardError == -1) {
        return;
    }
    // The copy gets a number of 3 or above, clear of the standard streams, and is closed in
    // programs started by exec.
    callersStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    // If either step fails, both descriptors go back to -1 and standard error stays the caller's.
    if (callersStandardError == -1 || dup2(heldStandardError, STDERR_FILENO) == -1) {
        if (callersStandardError != -1) {
            ::close(callersStandardError);
            callersStandardError = -1;
        }
        ::close(heldStandardError);
        heldStandardError = -1;
    }
}

// Must follow holdPlatformMessages, whose saved handler and descriptors it puts back.
void passOnPlatformMessages() {
    qInstallMessageHandler(qtHandler);
    attempts.clear();
    wordsSinceLastAttempt.clear();
    if (heldStandardError == -1) {
        return;
    }
    (void)std::fflush(stderr);
    (void)dup2(callersStandardError, STDERR_FILENO);
    ::close(callersStandardError);
    callersStandardError = -1;
    // Writing left the file's offset at its end, so it is rewound before the copy. 5000 held bytes
    // would go out as 4096 and then 904.
    char buffer[4096];
    ssize_t count = 0;
    (void)lseek(heldStandardError, 0, SEEK_SET);
    while ((count = ::read(heldStandardError, buffer, sizeof buffer)) > 0) {
        if (::write(STDERR_FILENO, buffer, static_cast<size_t>(count)) != count) {
            break;
        }
    }
    ::close(heldStandardError);
    heldStandardError = -1;
}
