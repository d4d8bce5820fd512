// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextCursor>

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "ui/qt/Main.h"

namespace {

// The finished report, written down independently of the code under test.
QString expectedReport() {
    // EXPECTED_REPORT must be a macro that expands to a string literal, as QStringLiteral accepts
    // nothing else.
    QFile file(QStringLiteral(EXPECTED_REPORT));
    if (!file.open(QIODevice::ReadOnly)) {
        // Ends the whole run: without the expected text the comparisons would mean nothing.
        qFatal("cannot read %s", EXPECTED_REPORT);
    }
    return QString::fromUtf8(file.readAll());
}

// The ways to press the button, one data row each in pressFillsTheBoxWithTheReport_data.
enum class Press : std::uint8_t { MouseClick, Return, Enter, Space };

// Resident memory of this process, in bytes (Linux).
qint64 residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // The second field of statm counts resident pages, hence the multiplication: 300 pages of 4096
    // bytes are 1228800 bytes. Failure gives -1, which the memory test rejects for its baseline.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

}  // namespace

// Lets QTest carry a Press in a data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Press)

class MainWindowTest : public QObject {
    Q_OBJECT

    TTFrmMain* window = nullptr;
    // The three widgets are children of window, looked up afresh in init and gone once cleanup
    // deletes it.
    QPushButton* btnCalc = nullptr;
    QPlainTextEdit* memYear = nullptr;
    QLabel* lblInfo = nullptr;

    // Events go straight to the button, whichever widget has the focus, so a test may press it
    // after moving the focus away.
    void press(Press how) {
        switch (how) {
            case Press::MouseClick:
                QTest::mouseClick(btnCalc, Qt::LeftButton);
                break;
            case Press::Return:
                QTest::keyClick(btnCalc, Qt::Key_Return);
                break;
            case Press::Enter:
                QTest::keyClick(btnCalc, Qt::Key_Enter);
                break;
            case Press::Space:
                QTest::keyClick(btnCalc, Qt::Key_Space);
                break;
        }
    }

    // Everything wrapped fits in the box, which has no scroll bars to reach the rest.
    void verifyReportFits() {
        // A separate cursor on the same document finds the end, so the box's own cursor stays put;
        // the report test checks that position afterwards.
        QTextCursor end(memYear->document());
        end.movePosition(QTextCursor::End);
        const QRect lastLine = memYear->cursorRect(end);
        // cursorRect is in viewport coordinates, and a QRect's bottom is its last row inside, so
        // it must be strictly less than the height.
        QVERIFY2(lastLine.top() >= 0 && lastLine.bottom() < memYear->viewport()->height(),
                 qPrintable(QStringLiteral("report ends at %1, box shows %2")
                                .arg(lastLine.bottom())
                                .arg(memYear->viewport()->height())));
        // A maximum of 0 means there is nothing to scroll to, which holds the report to the
        // visible area even with the bars switched off.
        QCOMPARE(memYear->verticalScrollBar()->maximum(), 0);
        QCOMPARE(memYear->horizontalScrollBar()->maximum(), 0);
    }

private slots:
    // QTest runs this before each test function and each data row, so no test sees text or focus
    // left by another.
    void init() {
        window = new TTFrmMain;
        window->show();
        // The focus and keyboard tests rely on an active window; merely showing it is not enough.
        QVERIFY(QTest::qWaitForWindowActive(window));
        btnCalc = window->findChild<QPushButton*>(QStringLiteral("btnCalc"));
        memYear = window->findChild<QPlainTextEdit*>(QStringLiteral("memYear"));
        lblInfo = window->findChild<QLabel*>(QStringLiteral("lblInfo"));
        QVERIFY(btnCalc && memYear && lblInfo);
    }

    // Runs after each test, a failed one included, and takes the child widgets along with the
    // window.
    void cleanup() { delete window; }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("window") << "TFrmMain" << QRect(0, 0, 392, 321);
        QTest::newRow("btnCalc") << "btnCalc" << QRect(5, 5, 75, 25);
        QTest::newRow("memYear") << "memYear" << QRect(5, 40, 381, 274);
    }

    void geometry() {
        QFETCH(const QString, name);
        QFETCH(const QRect, expected);
        // findChild looks only below the window, so the window's own row has to be matched by its
        // object name.
        QWidget* widget = name == window->objectName() ? window : window->findChild<QWidget*>(name);
        QVERIFY(widget);
        // The window's position depends on the screen, so only its rect, which starts at 0, 0, is
        // compared; the children are compared by their place in the parent.
        QCOMPARE(name == window->objectName() ? widget->rect() : widget->geometry(), expected);
    }

    void windowCannotBeResizedOrMaximized() {
        // Equal minimum and maximum sizes are what fix the window's size.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowTitle(), QStringLiteral("Velbrask"));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    void iconIsThirtyTwoPixelsInSixteenColours() {
        QVERIFY(!window->windowIcon().isNull());
        // QIcon may return a smaller pixmap than the one asked for, so the size is checked before
        // the colours.
        const QImage icon = window->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                // pixel() includes alpha, so a transparent pixel counts as a colour of its own.
                colours.insert(icon.pixel(x, y));
            }
        }
        QVERIFY(colours.size() <= 16);
    }

    // Frame included, on the primary screen wherever the form's stored place
    // lies, and on all of it, not just the part panels leave free.
    void windowCentredOnTheWholePrimaryScreen() {
        QScreen* primary = QGuiApplication::primaryScreen();
        QCOMPARE(window->screen(), primary);
        const QPoint offCentre = window->frameGeometry().center() - primary->geometry().center();
        // Centres are rounded to whole pixels, so one pixel in one direction is allowed. Off by 1,
        // 0 passes; off by 1, 1 has length 2 and fails.
        QVERIFY2(offCentre.manhattanLength() <= 1,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void fontHasTheDesignedMetrics() {
        for (QWidget* widget : {static_cast<QWidget*>(window), static_cast<QWidget*>(btnCalc),
                                static_cast<QWidget*>(memYear), static_cast<QWidget*>(lblInfo)}) {
            // QFontInfo describes the font really in use after matching, while the widget's QFont
            // only says what was requested. A substituted family would show up here.
            const QFontInfo face(widget->font());
            QCOMPARE(face.pixelSize(), 11);
            QCOMPARE(face.family(), QStringLiteral("Velbrask Sans"));
        }
    }

    void labelShowsItsWholeCaptionOpaque() {
        QCOMPARE(lblInfo->text(), QStringLiteral("Даты когда суб-модем можно купить на пиратской базе:"));
        QCOMPARE(lblInfo->pos(), QPoint(85, 15));
        const QSize fitsCaption = lblInfo->sizeHint();
        // The label is 292 wide unless its caption needs more: a hint of 250 gives 292, a hint of
        // 310 gives 310.
        QCOMPARE(lblInfo->size(), QSize(std::max(fitsCaption.width(), 292), fitsCaption.height()));
        QVERIFY2(lblInfo->geometry().right() < window->width(), "caption runs past the window");
        QVERIFY(!lblInfo->wordWrap());
        // Opaque takes both: the fill switched on, and the window's own colour as the role it
        // fills with.
        QVERIFY(lblInfo->autoFillBackground());
        QCOMPARE(lblInfo->backgroundRole(), QPalette::Window);
        QCOMPARE(lblInfo->focusPolicy(), Qt::NoFocus);
    }

    void boxStartsEmptyReadOnlyAndUnscrolled() {
        QVERIFY(memYear->toPlainText().isEmpty());
        QVERIFY(memYear->isReadOnly());
        QCOMPARE(memYear->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memYear->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memYear->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memYear->frameShadow(), QFrame::Sunken);
        // Without this, Tab would be kept by the box and the focus test could not leave it by
        // keyboard.
        QVERIFY(memYear->tabChangesFocus());
        // A read-only box can still let its text be selected, so that the dates can be copied by
        // keyboard or mouse.
        QVERIFY(memYear->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(memYear->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void focusStartsOnTheButtonAndTabSkipsTheLabel() {
        QCOMPARE(QApplication::focusWidget(), btnCalc);
        // Only the button and the box take part in the tab order, so a second Tab wraps round to
        // the button, and Backtab from there reaches the box again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memYear);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), btnCalc);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), memYear);
    }

    // QTest pairs this with the test of the same name and runs that test once per row.
    void pressFillsTheBoxWithTheReport_data() {
        QTest::addColumn<Press>("how");
        QTest::newRow("mouse click") << Press::MouseClick;
        QTest::newRow("Return") << Press::Return;
        QTest::newRow("keypad Enter") << Press::Enter;
        QTest::newRow("Space") << Press::Space;
    }

    void pressFillsTheBoxWithTheReport() {
        QFETCH(const Press, how);
        press(how);
        QCOMPARE(memYear->toPlainText(), expectedReport());
        // Counts UTF-16 units, with one for each line break. The number pins the length apart from
        // the file, so the two cannot change together unnoticed.
        QCOMPARE(memYear->toPlainText().size(), 1189);
        verifyReportFits();
        // Where a screen reader starts reading.
        QCOMPARE(QAccessible::queryAccessibleInterface(memYear)->textInterface()->cursorPosition(), 0);
    }

    void pressCancelledByDraggingOffTheButtonDoesNothing() {
        // For the 75 by 25 button this is 94, 44, clear of its edges on both axes.
        const QPoint outside = btnCalc->rect().bottomRight() + QPoint(20, 20);
        QTest::mousePress(btnCalc, Qt::LeftButton);
        QTest::mouseMove(btnCalc, outside);
        QTest::mouseRelease(btnCalc, Qt::LeftButton, {}, outside);
        QVERIFY(memYear->toPlainText().isEmpty());
        // Releasing outside must also let the button come up again, not just withhold the click.
        QVERIFY(!btnCalc->isDown());
    }

    void repeatedPressesLeaveOneCopy() {
        // Shows that a press replaces the text; appending would leave five copies.
        for (int i = 0; i < 5; ++i) {
            press(Press::MouseClick);
        }
        QCOMPARE(memYear->toPlainText(), expectedReport());
    }

    void aThousandPressesKeepOneCopyInBoundedMemory() {
        qint64 afterHundred = 0;
        for (int press = 1; press <= 1000; ++press) {
            // The loop variable hides the press method here, and click() reaches the button
            // without synthetic mouse events.
            btnCalc->click();
            // The baseline is taken after 100 presses so that fonts, layouts and caches set up by
            // the first ones do not count as growth.
            if (press == 100) {
                // Pending events are handled before each measurement, so both are taken in a like
                // state.
                QCoreApplication::processEvents();
                afterHundred = residentBytes();
            }
        }
        QCoreApplication::processEvents();
        QCOMPARE(memYear->toPlainText(), expectedReport());
#if defined(__SANITIZE_ADDRESS__)
        // Placed after the text comparison, which therefore still runs under the sanitizer; only
        // the memory figures are skipped.
        QSKIP("AddressSanitizer holds freed memory back on purpose");
#endif
        QVERIFY(afterHundred > 0);
        const qint64 growth = residentBytes() - afterHundred;
        // One MiB over 900 presses allows about 1165 bytes each. Keeping one more copy of the
        // report per press, 1189 characters of two bytes, would add over two million bytes and
        // fail.
        QVERIFY2(growth <= qint64{1024} * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
        qInfo("resident memory grew by %lld bytes from the 100th to the 1000th press", growth);
    }

    void screenReaderSeesAFrameAndTheBoxUnderTheLabelsName() {
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Velbrask"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(memYear);
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(lblInfo);
        // The box has no caption of its own, so a screen reader should announce it by the label's
        // text.
        QCOMPARE(box->text(QAccessible::Name), lblInfo->text());
        bool labelledByCaption = false;
        // Qt keeps one accessible interface per object, so comparing pointers is enough to
        // recognise the label among the relations.
        for (const auto& [other, relation] : box->relations(QAccessible::Label)) {
            labelledByCaption = labelledByCaption || other == label;  // the other is the box's label
        }
        QVERIFY(labelledByCaption);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(btnCalc);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Calc"));
        QCOMPARE(button->text(QAccessible::Description),
                 QStringLiteral("Показывает даты, когда на пиратской базе можно купить суб-модем"));
    }

    void boxRejectsTypingAndTheButtonStaysUsable() {
        // The box is filled first, so that the deleting keys have something to remove if they
        // wrongly take effect.
        press(Press::Space);
        memYear->setFocus();
        QTest::keyClicks(memYear, QStringLiteral("abc"));
        QTest::keyClick(memYear, Qt::Key_Backspace);
        QTest::keyClick(memYear, Qt::Key_Delete);
        QTest::keyClick(memYear, Qt::Key_Return);
        // Pasting is tried as well as typing, since it reaches the text by another route.
        QTest::keyClick(memYear, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memYear->toPlainText(), expectedReport());
        QVERIFY(btnCalc->isEnabled());
        // A press while everything is selected must still leave exactly one whole report.
        memYear->selectAll();
        QVERIFY(memYear->textCursor().hasSelection());
        press(Press::MouseClick);
        QCOMPARE(memYear->toPlainText(), expectedReport());
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
