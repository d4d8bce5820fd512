// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/win32/form.h"

#include <algorithm>

namespace {

// Places and sizes follow the font as it measures at the window's density
// against the design's 96 pixels per inch: heights by the text height (13
// for the designed face), widths by the text width. A font does not grow
// evenly, and scaling widths by height alone wraps the report past the box.
struct Scaler {
    SIZE now{1, 1};
    SIZE design{1, 1};
    [[nodiscard]] int x(int pixels) const { return MulDiv(pixels, now.cx, design.cx); }
    [[nodiscard]] int y(int pixels) const { return MulDiv(pixels, now.cy, design.cy); }
};

// Measured as a static control draws its text.
SIZE textSize(HFONT font, const wchar_t* text) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    RECT bounds{};
    DrawTextW(screen, text, -1, &bounds, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

HFONT createFont(const FontDescription& font, int dpi) {
    return CreateFontW(-MulDiv(font.points, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, font.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       font.face);
}

Scaler scalerFor(const FontDescription& description, HFONT font, int dpi) {
    if (dpi == USER_DEFAULT_SCREEN_DPI) {
        return {};
    }
    HFONT designFont = createFont(description, USER_DEFAULT_SCREEN_DPI);
    // The letters' width and the line height, as dialog units measure a font.
    constexpr wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const Scaler scale{textSize(font, letters), textSize(designFont, letters)};
    DeleteObject(designFont);
    return scale;
}

SIZE clientSize(const FormDescription& form, const Scaler& scale) {
    return {scale.x(form.clientWidth), scale.y(form.clientHeight)};
}

// The frame that Windows will draw around a client area at dpi; Windows
// before 10 draws every frame at the system's density.
SIZE estimatedWindowSize(const FormDescription& form, SIZE client, int dpi) {
    using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&frame, form.style, FALSE, form.exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&frame, form.style, FALSE, form.exStyle);
    }
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The window's size around the client area with the frame it really has.
SIZE windowSizeAround(HWND window, SIZE client) {
    RECT outer{};
    RECT inner{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &inner);
    return {client.cx + (outer.right - outer.left) - inner.right,
            client.cy + (outer.bottom - outer.top) - inner.bottom};
}

void placeControls(const FormDescription& form, const Scaler& scale, HFONT font) {
    for (const ControlDescription& control : form.controls) {
        int width = scale.x(control.width);
        int height = scale.y(control.height);
        if (control.sizeToText) {
            // Never narrower than designed: the label is opaque in the
            // window's colour, so spare width cannot be seen, and a face
            // that draws wider than it measures keeps its last letters.
            const SIZE size = textSize(font, control.text);
            width = std::max<int>(width, size.cx);
            height = size.cy;
        }
        SetWindowPos(*control.field, nullptr, scale.x(control.left), scale.y(control.top), width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(*control.field, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

// Lays the controls out for dpi with a new font in *font, and gives the
// window's size, frame included, around the client area at that density.
SIZE layOutControls(HWND window, const FormDescription& form, int dpi, HFONT* font) {
    *font = createFont(form.font, dpi);
    const Scaler scale = scalerFor(form.font, *font, dpi);
    placeControls(form, scale, *font);
    return windowSizeAround(window, clientSize(form, scale));
}

}  // namespace

HWND createForm(const FormDescription& form, HINSTANCE instance, int dpi, LPVOID createParam, HFONT* font) {
    // Made where it will stand, at the size Windows' frame metrics give; the
    // frame it really has is measured once the controls are laid out.
    const SIZE estimate = formWindowSize(form, dpi);
    HWND window = CreateWindowExW(form.exStyle, form.className, form.caption, form.style,
                                  (GetSystemMetrics(SM_CXSCREEN) - estimate.cx) / 2,
                                  (GetSystemMetrics(SM_CYSCREEN) - estimate.cy) / 2, estimate.cx, estimate.cy,
                                  nullptr, nullptr, instance, createParam);
    if (window == nullptr) {
        return nullptr;
    }
    for (const ControlDescription& control : form.controls) {
        *control.field = CreateWindowExW(
            control.exStyle, control.className, control.text, control.style | WS_CHILD | WS_VISIBLE, 0, 0, 0,
            0, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
    }
    const SIZE size = layOutControls(window, form, dpi, font);
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return window;
}

SIZE formWindowSize(const FormDescription& form, int dpi) {
    HFONT font = createFont(form.font, dpi);
    const SIZE size = estimatedWindowSize(form, clientSize(form, scalerFor(form.font, font, dpi)), dpi);
    DeleteObject(font);
    return size;
}

void layOutForm(HWND window, const FormDescription& form, int dpi, POINT topLeft, HFONT* font) {
    const SIZE size = layOutControls(window, form, dpi, font);
    SetWindowPos(window, nullptr, topLeft.x, topLeft.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
