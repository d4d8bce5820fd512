#include "form.h"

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

}  // namespace

HWND createForm(const FormDescription& form, HINSTANCE instance, int dpi, LPVOID createParam, HFONT* font) {
    *font = createFont(form.font, dpi);
    Scaler scale;
    if (dpi != USER_DEFAULT_SCREEN_DPI) {
        HFONT designFont = createFont(form.font, USER_DEFAULT_SCREEN_DPI);
        // The letters' width and the line height, as dialog units measure a font.
        constexpr wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        scale = {textSize(*font, letters), textSize(designFont, letters)};
        DeleteObject(designFont);
    }

    RECT frame{0, 0, scale.x(form.clientWidth), scale.y(form.clientHeight)};
    AdjustWindowRectEx(&frame, form.style, FALSE, form.exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    HWND window = CreateWindowExW(form.exStyle, form.className, form.caption, form.style, left, top, width,
                                  height, nullptr, nullptr, instance, createParam);
    if (window == nullptr) {
        return nullptr;
    }

    for (const ControlDescription& control : form.controls) {
        int controlWidth = scale.x(control.width);
        int controlHeight = scale.y(control.height);
        if (control.sizeToText) {
            // Never narrower than designed: the label is opaque in the
            // window's colour, so spare width cannot be seen, and a face
            // that draws wider than it measures keeps its last letters.
            const SIZE size = textSize(*font, control.text);
            controlWidth = std::max<int>(controlWidth, size.cx);
            controlHeight = size.cy;
        }
        HWND created = CreateWindowExW(
            control.exStyle, control.className, control.text, control.style | WS_CHILD | WS_VISIBLE,
            scale.x(control.left), scale.y(control.top), controlWidth, controlHeight, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(*font), FALSE);
        *control.field = created;
    }
    return window;
}
