// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

// The frame that the window manager will draw around a top-level widget that
// is not shown yet, so that the whole window can be placed before it appears
// rather than moved after. Creates the widget's native window. Empty where
// there is no frame or the window manager cannot tell.
QMargins expectedFrameMargins(QWidget* window);
