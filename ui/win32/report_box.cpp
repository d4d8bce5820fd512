// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/win32/report_box.h"

#include <string>

namespace {

// A DC from GetDC starts with the system font, so the box's own font is selected first; otherwise
// the height would be that of another face.
int lineHeight(HWND box) {
    HDC dc = GetDC(box);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(box, dc);
    return metrics.tmHeight;
}

// The empty row after a final line break holds nothing to read.
bool showsEveryRow(HWND box) {
    RECT shown{};
    SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    const auto rows = static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0));
    // EM_LINELENGTH takes a character index, not a row number, so the last row is first turned
    // into the index of its start.
    const LRESULT lastRowStart = SendMessageW(box, EM_LINEINDEX, static_cast<WPARAM>(rows - 1), 0);
    const bool lastRowEmpty = SendMessageW(box, EM_LINELENGTH, static_cast<WPARAM>(lastRowStart), 0) == 0;
    // With 5 rows, the last one empty, and 13-pixel lines, 4 * 13 = 52 pixels must fit.
    return (lastRowEmpty ? rows - 1 : rows) * lineHeight(box) <= shown.bottom - shown.top;
}

// Window subclasses are not carried over, so the caller must store the returned handle and
// subclass it again, as TTFrmMain::useBox does.
HWND remake(HWND box, DWORD style) {
    HWND parent = GetParent(box);
    RECT place{};
    GetWindowRect(box, &place);
    // A child is created in its parent's client coordinates; the rectangle is mapped as two
    // points.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    wchar_t className[32]{};
    GetClassNameW(box, className, 32);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));

    HWND made =
        CreateWindowExW(static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)), className, text.c_str(),
                        style, place.left, place.top, place.right - place.left, place.bottom - place.top,
                        parent, reinterpret_cast<HMENU>(GetWindowLongPtrW(box, GWLP_ID)),
                        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(box, GWLP_HINSTANCE)), nullptr);
    // The old box is still whole here, so a failure leaves it in use with its old style.
    if (made == nullptr) {
        return box;
    }
    SendMessageW(made, WM_SETFONT, SendMessageW(box, WM_GETFONT, 0, 0), FALSE);
    // Goes right behind the old box, which must still exist, to keep the tab order.
    SetWindowPos(made, box, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Read before DestroyWindow, which takes the focus from the box.
    const bool hadFocus = GetFocus() == box;
    DestroyWindow(box);
    if (hadFocus) {
        SetFocus(made);
    }
    return made;
}

void scrollToTop(HWND box) {
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
}

}  // namespace

HWND showWholeText(HWND box) {
    scrollToTop(box);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE));
    // A bar already there stays, even if the rows now fit; withoutScrollBar removes it.
    if (!(style & WS_VSCROLL) && !showsEveryRow(box)) {
        box = remake(box, style | WS_VSCROLL);
        scrollToTop(box);
    }
    return box;
}

HWND withoutScrollBar(HWND box) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE));
    return (style & WS_VSCROLL) ? remake(box, style & ~WS_VSCROLL) : box;
}
