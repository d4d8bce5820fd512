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
