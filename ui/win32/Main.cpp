// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/win32/Main.h"

#include <commctrl.h>

#include <string>

#include "command_line/wide_text.h"
#include "schedule/availability_report.h"
#include "schedule/report_text.h"
#include "ui/win32/form.h"
#include "ui/win32/program_face.h"
#include "ui/win32/report_box.h"

namespace {

constexpr wchar_t windowClass[] = L"TTFrmMain";
constexpr int iconId = 1;

int systemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

void registerWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClassInfo{};
    if (GetClassInfoExW(instance, windowClass, &windowClassInfo)) {
        return;
    }
    windowClassInfo.cbSize = sizeof windowClassInfo;
    windowClassInfo.lpfnWndProc = procedure;
    windowClassInfo.hInstance = instance;
    windowClassInfo.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(iconId));
    windowClassInfo.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClassInfo.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClassInfo.lpszClassName = windowClass;
    RegisterClassExW(&windowClassInfo);
}

}  // namespace

TTFrmMain::TTFrmMain(HINSTANCE instance, int dpi)
    : controls{
          ControlDescription{&lblInfo, L"STATIC", L"Даты когда суб-модем можно купить на пиратской базе:", -1, 85,
                             15, 292, 13, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, true},
          ControlDescription{&btnCalc, L"BUTTON", L"Calc", btnCalcId, 5, 5, 75, 25, BS_PUSHBUTTON | WS_TABSTOP, 0,
                             false},
          ControlDescription{&memYear, L"EDIT", L"", -1, 5, 40, 381, 274,
                             ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_LEFT | ES_WANTRETURN | WS_TABSTOP,
                             WS_EX_CLIENTEDGE, false},
      },
      form{
          windowClass,
          L"Velbrask",
          392,
          321,
          WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
          0,
          // The face in its Cyrillic version on a Windows of any language; the
          // default character set gives the Western one there, which has none.
          availableFont(instance, {L"MS Sans Serif", 8, RUSSIAN_CHARSET}),
          controls,
      } {
    registerWindowClass(instance, windowProc);
    window = createForm(form, instance, dpi != 0 ? dpi : systemDpi(), this, &font);
    if (window != nullptr) {
        // Screen readers name an edit control after the static text just
        // before it in z-order; the button stands between them in the form.
        SetWindowPos(lblInfo, btnCalc, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        SetWindowSubclass(memYear, memYearProc, 0, 0);
        focusWhenInactive = btnCalc;
    }
}

TTFrmMain::~TTFrmMain() {
    if (window != nullptr) {
        DestroyWindow(window);
    }
    DeleteObject(font);
}

void TTFrmMain::dispatch(MSG& message) const {
    if (window == nullptr || !IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TTFrmMain::btnCalcClick(HWND /*sender*/) {
    SetWindowTextW(memYear, L"");
    // An edit control breaks its lines with CR LF.
    const std::wstring report =
        velbrask::widen(velbrask::report_text(velbrask::build_availability_report(), "\r\n"));
    SendMessageW(memYear, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(report.c_str()));
    showWholeReport();
}

// Appending leaves the box scrolled to the caret on the empty row after the
// last break, which can push the first dates out of sight.
void TTFrmMain::showWholeReport() {
    useBox(showWholeText(memYear));
}

void TTFrmMain::useBox(HWND box) {
    if (box != memYear) {
        if (focusWhenInactive == memYear) {
            focusWhenInactive = box;
        }
        memYear = box;
        SetWindowSubclass(memYear, memYearProc, 0, 0);
    }
}

// On a monitor of another density: the font and the layout for it, in the
// place Windows suggests.
void TTFrmMain::changeDensity(int dpi, const RECT& suggested) {
    HFONT previous = font;
    layOutForm(window, form, dpi, {suggested.left, suggested.top}, &font);
    DeleteObject(previous);
    useBox(withoutScrollBar(memYear));
    if (GetWindowTextLengthW(memYear) > 0) {
        showWholeReport();
    }
}

LRESULT TTFrmMain::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == btnCalcId && HIWORD(wParam) == BN_CLICKED) {
                btnCalcClick(btnCalc);
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC:
            // A read-only edit asks as a static does; the box keeps the window colour.
            if (reinterpret_cast<HWND>(lParam) == memYear) {
                auto* dc = reinterpret_cast<HDC>(wParam);
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(window, focus)) {
                    focusWhenInactive = focus;
                }
            }
            break;
        case WM_SETFOCUS:
            SetFocus(focusWhenInactive);
            return 0;
        case WM_GETDPISCALEDSIZE:
            // The layout follows the font, not the density alone.
            *reinterpret_cast<SIZE*>(lParam) = formWindowSize(form, static_cast<int>(wParam));
            return TRUE;
        case WM_DPICHANGED:
            changeDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TTFrmMain::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TTFrmMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TTFrmMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->handle(message, wParam, lParam);
}

// A multi-line edit claims every key in a dialog; the box leaves Tab to the
// window so that it moves the focus on.
LRESULT CALLBACK TTFrmMain::memYearProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, memYearProc, 0);
    }
    LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    if (message == WM_GETDLGCODE && lParam != 0 && reinterpret_cast<MSG*>(lParam)->wParam == VK_TAB) {
        result &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    }
    return result;
}
