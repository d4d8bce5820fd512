#include <QApplication>
#include <QtGlobal>
#include <cstdio>

#include "Main.h"

int main(int argc, char* argv[]) {
    // Qt would abort with a core dump; say plainly what is missing instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        (void)std::fputs(
            "velbrask: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set);\n"
            "start it from a desktop session, or use velbrask-report for the dates as text.\n",
            stderr);
        return 1;
    }
    QApplication application(argc, argv);
    TTFrmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
