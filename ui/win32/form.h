#pragma once

#include <windows.h>

#include <span>

// A window's layout and settings as data, in pixels at 96 pixels per inch,
// the way a form designer would store them. Dialog templates cannot hold
// these: they measure in dialog units, which round the sizes off.
struct ControlDescription {
    HWND* field;  // where the created control is stored
    const wchar_t* className;
    const wchar_t* text;
    int id;
    int left, top, width, height;
    DWORD style, exStyle;
    bool sizeToText;  // a label as wide as its one line of text, or as designed if wider
};

struct FontDescription {
    const wchar_t* face;
    int points;
    BYTE charset;
};

struct FormDescription {
    const wchar_t* className;
    const wchar_t* caption;
    int clientWidth, clientHeight;
    DWORD style, exStyle;
    FontDescription font;
    std::span<const ControlDescription> controls;  // in creation and tab order
};

// Creates the window and its controls, scaled for dpi, centred on the whole
// primary screen. The window's font is created in *font; the caller owns it.
HWND createForm(const FormDescription& form, HINSTANCE instance, int dpi, LPVOID createParam, HFONT* font);
