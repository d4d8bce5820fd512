// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
// The main window against the least any Qt window of its kind must do: a
// press of Calc against setting the finished text into a bare box of the same
// size, and creating and showing the window against a bare widget with the
// same three controls made in code.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "bench/ratio_reporter.h"
#include "schedule/availability_report.h"
#include "schedule/report_text.h"
#include "ui/qt/Main.h"

namespace {

QString finishedText() {
    return QString::fromStdString(velbrask::report_text(velbrask::build_availability_report(), "\n"));
}

// Lays the text out and draws it, as a visible press would.
void settle(QPlainTextEdit* box) {
    box->viewport()->repaint();
}

void PressCalc(benchmark::State& state) {
    TTFrmMain window;
    window.show();
    auto* button = window.findChild<QPushButton*>(QStringLiteral("btnCalc"));
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("memYear"));
    for (auto _ : state) {
        button->click();
        settle(box);
    }
}
BENCHMARK(PressCalc)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SetFinishedText(benchmark::State& state) {
    QPlainTextEdit box;
    box.setGeometry(0, 0, 381, 274);
    box.setReadOnly(true);
    box.show();
    const QString text = finishedText();
    for (auto _ : state) {
        box.setPlainText(text);
        settle(&box);
    }
}
BENCHMARK(SetFinishedText)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CreateAndShowMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<TTFrmMain>();
        window->show();
        QApplication::processEvents();
    }
}
BENCHMARK(CreateAndShowMainWindow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void CreateAndShowBareWidget(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(392, 321);
        auto* label =
            new QLabel(QStringLiteral("Даты когда суб-модем можно купить на пиратской базе:"), window.get());
        label->move(85, 15);
        auto* button = new QPushButton(QStringLiteral("Calc"), window.get());
        button->setGeometry(5, 5, 75, 25);
        auto* box = new QPlainTextEdit(window.get());
        box->setGeometry(5, 40, 381, 274);
        window->show();
        QApplication::processEvents();
    }
}
BENCHMARK(CreateAndShowBareWidget)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    return runWithRatios(
        argc, argv,
        {{"PressCalc", "SetFinishedText"}, {"CreateAndShowMainWindow", "CreateAndShowBareWidget"}});
}
