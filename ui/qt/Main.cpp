#include "Main.h"

#include <QFont>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

#include "availability_report.h"

namespace {

// Where the Windows face is missing (any Linux desktop), fontconfig would pick
// a wider face that clips the caption and overflows the box; Liberation Sans
// has the Windows sans metrics the layout was designed for.
void substituteWindowsSansFace(const QString& family) {
    if (!QFont::substitutes(family).contains(QStringLiteral("Liberation Sans"))) {
        QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    }
}

// No maximize button; a fixed size with no size grip.
constexpr Qt::WindowFlags mainWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

TTFrmMain::TTFrmMain(QWidget* parent) : QWidget(parent, mainWindowFlags) {
    setupUi(this);

    // A form holds point sizes only; the layout was designed for an 11-pixel face.
    QFont windowFont = font();
    substituteWindowsSansFace(windowFont.family());
    windowFont.setPixelSize(11);
    setFont(windowFont);
    lblInfo->adjustSize();

    // The whole screen, task bar included, not just its free area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()));
}

void TTFrmMain::btnCalcClick() {
    memYear->clear();
    // Each line ends with its own break, so the box's text ends with one too.
    QTextCursor end(memYear->document());
    end.movePosition(QTextCursor::End);
    for (const auto& line : velbrask::build_availability_report()) {
        end.insertText(QString::fromStdString(line) + QLatin1Char('\n'));
    }
}
