// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "command_line/printable_argument.h"
#include "ui/qt/Main.h"
#include "ui/qt/application_identity.h"
#include "ui/qt/platform_failure.h"
#include "ui/qt/session_bus.h"
#include "ui/qt/toolkit_translation.h"

namespace {

// --help and --version, answered without opening the window or needing a
// display; Qt's own options are left to QApplication.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Shows the days on which the sub-modem is on sale at the pirate base."));
    parser.addHelpOption();
    parser.addVersionOption();
}

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// An option as the user spells it.
QString spelled(const QString& name) {
    return QString(name.size() == 1 ? 1 : 2, QLatin1Char('-')) + name;
}

// The parser writes its answers with stdio and exits with success; an answer
// that standard output did not take (a full disk, a closed pipe) must fail.
void failIfAnswerLost() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const std::string reason = std::generic_category().message(errno);
        (void)std::fprintf(stderr, "velbrask: cannot write to standard output: %s\n", reason.c_str());
        std::_Exit(1);
    }
}

int rejectArgument(const QString& argument) {
    (void)std::fprintf(stderr, "velbrask: unexpected argument '%s'\nTry 'velbrask --help'.\n",
                       velbrask::printable_argument(argument.toLocal8Bit().toStdString()).c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    setApplicationIdentity();
    {
        // Every option of the program's own asks for an answer; it is given
        // before QApplication, which would need a display. Qt's own options
        // are not known yet, so only the question is handed on.
        QCommandLineParser parser;
        describeCommandLine(parser);
        (void)parser.parse(argumentsOf(argc, argv));
        if (const QStringList asked = parser.optionNames(); !asked.isEmpty()) {
            const QCoreApplication application(argc, argv);
            (void)std::atexit(failIfAnswerLost);
            parser.process(
                {QCoreApplication::arguments().first(), spelled(asked.first())});  // answers and exits
        }
    }
    keepToTheUsersSessionBus();
    holdPlatformMessages();
    QApplication application(argc, argv);
    passOnPlatformMessages();

    // What is left once QApplication has taken its own options.
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        return rejectArgument(spelled(parser.unknownOptionNames().value(0)));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return rejectArgument(parser.positionalArguments().first());
    }
    installToolkitTranslation(application);
    TTFrmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
