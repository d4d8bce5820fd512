// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui_Main.h"

// The main window. Its controls and their settings come from Main.ui.
class TTFrmMain : public QWidget, private Ui::TFrmMain {
    Q_OBJECT

public:
    explicit TTFrmMain(QWidget* parent = nullptr);

private slots:
    void btnCalcClick();
};
