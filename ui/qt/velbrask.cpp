#include <QApplication>

#include "Main.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TTFrmMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
