#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "Main.h"
#include "application_identity.h"
#include "platform_failure.h"
#include "printable_argument.h"
#include "session_bus.h"
#include "toolkit_translation.h"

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

// Answered before QApplication, which would need a display: Qt's own
// options are not known yet, so only the question is handed on.
std::optional<QString> questionAsked(const QStringList& arguments) {
    for (const QString& argument : arguments.sliced(1)) {
        if (argument == u"-h" || argument == u"--help" || argument == u"-?" || argument == u"--help-all" ||
            argument == u"-v" || argument == u"--version") {
            return argument;
        }
    }
    return std::nullopt;
}

int rejectArgument(const QString& argument) {
    (void)std::fprintf(stderr, "velbrask: unexpected argument '%s'\nTry 'velbrask --help'.\n",
                       printable_argument(argument.toLocal8Bit().toStdString()).c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    setApplicationIdentity();
    if (const auto question = questionAsked(argumentsOf(argc, argv))) {
        const QCoreApplication application(argc, argv);
        QCommandLineParser parser;
        describeCommandLine(parser);
        parser.process({QCoreApplication::arguments().first(), *question});  // answers and exits
    }
    keepToTheUsersSessionBus();
    holdPlatformMessages();
    QApplication application(argc, argv);
    passOnPlatformMessages();

    // What is left once QApplication has taken its own options.
    QCommandLineParser parser;
    describeCommandLine(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        const QString option = parser.unknownOptionNames().value(0);
        return rejectArgument((option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return rejectArgument(parser.positionalArguments().first());
    }
    installToolkitTranslation(application);
    TTFrmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
