// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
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

// Creates the window and its controls, laid out for dpi, centred on the
// whole primary screen. The window's font is created in *font; the caller
// owns it.
HWND createForm(const FormDescription& form, HINSTANCE instance, int dpi, LPVOID createParam, HFONT* font);

// The window's size, frame included, when laid out for dpi.
SIZE formWindowSize(const FormDescription& form, int dpi);

// Lays a created form out again for dpi, with its top-left corner at
// topLeft. The new font is created in *font; the one it replaces is the
// caller's to delete.
void layOutForm(HWND window, const FormDescription& form, int dpi, POINT topLeft, HFONT* font);
