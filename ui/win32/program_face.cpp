// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include "ui/win32/program_face.h"

#include <cwchar>

namespace {

constexpr wchar_t programFace[] = L"Velbrask Sans";

// Asks the font mapper rather than the list of installed faces, which would
// not say whether it has the face in this character set.
bool systemHas(const FontDescription& font) {
    LOGFONTW wanted{};
    wanted.lfCharSet = font.charset;
    wcsncpy(wanted.lfFaceName, font.face, LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&wanted);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, created);
    wchar_t realised[LF_FACESIZE]{};
    GetTextFaceW(screen, LF_FACESIZE, realised);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(created);
    return _wcsicmp(realised, font.face) == 0;
}

// A face added from memory is private to the process and goes with it.
bool loadProgramFace(HINSTANCE instance) {
    HRSRC resource = FindResourceW(instance, L"VELBRASK_SANS", RT_RCDATA);
    HGLOBAL data = resource != nullptr ? LoadResource(instance, resource) : nullptr;
    if (data == nullptr) {
        return false;
    }
    DWORD faces = 0;
    return AddFontMemResourceEx(LockResource(data), SizeofResource(instance, resource), nullptr, &faces) !=
           nullptr;
}

}  // namespace

FontDescription availableFont(HINSTANCE instance, const FontDescription& designed) {
    if (systemHas(designed)) {
        return designed;
    }
    static const bool loaded = loadProgramFace(instance);
    FontDescription font = designed;
    if (loaded) {
        font.face = programFace;
    }
    return font;
}
