// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <array>

#include "ui/win32/form.h"

// The main window. Its layout and settings are the form description made in
// Main.cpp; createForm builds it from there.
class TTFrmMain {
public:
    static constexpr int btnCalcId = IDOK;  // IsDialogMessage turns Enter into IDOK

    // dpi is the density to lay the window out for; 0 asks the system.
    explicit TTFrmMain(HINSTANCE instance, int dpi = 0);
    ~TTFrmMain();
    TTFrmMain(const TTFrmMain&) = delete;
    TTFrmMain& operator=(const TTFrmMain&) = delete;

    [[nodiscard]] HWND handle() const { return window; }

    // Gives Tab, Enter and Space the meaning they have in a dialog.
    void dispatch(MSG& message) const;

    HWND btnCalc = nullptr;
    HWND memYear = nullptr;
    HWND lblInfo = nullptr;

private:
    void btnCalcClick(HWND sender);
    void changeDensity(int dpi, const RECT& suggested);
    void showWholeReport();
    void useBox(HWND box);  // memYear made anew
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK memYearProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR);

    std::array<ControlDescription, 3> controls;
    FormDescription form;
    HWND window = nullptr;
    HFONT font = nullptr;
    HWND focusWhenInactive = nullptr;
};
