#include <QApplication>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Main.h"
#include "application_identity.h"
#include "printable_argument.h"
#include "toolkit_translation.h"

namespace {

constexpr char advice[] = "Start it from a desktop session, or use velbrask-report for the dates as text.\n";

// Qt ends a start on a platform it cannot open with qFatal, which aborts and
// dumps core. While the application starts, the platform's own words are held
// back: on that failure they become the reason in one plain message, and
// otherwise they are passed on as Qt would have printed them.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler qtHandler = nullptr;

void holdPlatformMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        QString reason =
            (heldMessages.isEmpty() ? text.section(QLatin1Char('\n'), 0, 0) : heldMessages.first().text)
                .trimmed();
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            reason += QStringLiteral(" (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        }
        (void)std::fprintf(stderr, "velbrask: cannot open the window: %s\n%s", qPrintable(reason), advice);
        std::_Exit(1);
    }
    if (QByteArrayView(context.category).startsWith("qt.qpa")) {
        heldMessages.append({type, context.category, text});
        return;
    }
    qtHandler(type, context, text);
}

void passOnHeldMessages() {
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qtHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

// With no session bus to reach, D-Bus would start one for the window's
// accessibility, which outlives the window and leaves its address in HOME.
// Where the user's bus is, it is named so that nothing is started.
void keepToTheUsersSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QString userBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus");
    const bool hasUserBus = !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && QFileInfo(userBus).exists();
    qputenv("DBUS_SESSION_BUS_ADDRESS", hasUserBus ? "unix:path=" + QFile::encodeName(userBus) : "disabled:");
}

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
    qtHandler = qInstallMessageHandler(holdPlatformMessages);
    QApplication application(argc, argv);
    passOnHeldMessages();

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
