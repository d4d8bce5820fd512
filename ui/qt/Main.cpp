// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/qt/Main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>

#include "schedule/availability_report.h"
#include "schedule/report_text.h"
#include "ui/qt/frame_extents.h"

namespace {

// The layout was drawn for a Windows face that Linux lacks, and the faces a
// system offers instead clip the caption and overflow the box, or are missing
// altogether. The program carries a face with the designed metrics.
QString programFace() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/VelbraskSans-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

// Qt exposes a plain top-level widget as a client area, which screen
// readers take for filler; the main window is a frame named by its title.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object) {
    if (className == QLatin1String("TTFrmMain") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// No maximize button; a fixed size with no size grip.
constexpr Qt::WindowFlags mainWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

TTFrmMain::TTFrmMain(QWidget* parent) : QWidget(parent, mainWindowFlags) {
    [[maybe_unused]] static const bool accessibleAsFrame =
        (QAccessible::installFactory(accessibleMainWindow), true);
    setupUi(this);

    // A form holds point sizes only; the layout was designed for an 11-pixel face.
    QFont windowFont = font();
    if (const QString face = programFace(); !face.isEmpty()) {
        windowFont.setFamily(face);
    }
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // Sized to its caption, never below the designed width: the label is
    // opaque in the window's colour, so spare width cannot be seen, and a
    // face that draws wider than it measures keeps its last letters.
    const int designedWidth = lblInfo->width();
    lblInfo->adjustSize();
    lblInfo->resize(std::max(lblInfo->width(), designedWidth), lblInfo->height());

    // The whole window, frame included, centred on the whole primary screen,
    // task bar included; the form's stored place is not used.
    QScreen* primary = QGuiApplication::primaryScreen();
    const QMargins frame = expectedFrameMargins(this);
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size().grownBy(frame), primary->geometry())
            .marginsRemoved(frame));
}

void TTFrmMain::btnCalcClick() {
    memYear->clear();
    // Each line ends with its own break, so the box's text ends with one too.
    QTextCursor end(memYear->document());
    end.movePosition(QTextCursor::End);
    end.insertText(
        QString::fromStdString(velbrask::report_text(velbrask::build_availability_report(), "\n")));
    // A screen reader starts reading where the caret is: at the first date,
    // which is also the first row the box shows.
    memYear->moveCursor(QTextCursor::Start);
}
