// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

// The first visible top-level window of class CLASS_NAME that the process
// PROCESS_ID made, or none; another program of the same name is not it.
inline HWND windowOfProcess(DWORD processId, const std::wstring& className) {
    struct Search {
        DWORD processId;
        const std::wstring& className;
        HWND window;
    } search{processId, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            if (owner == wanted.processId && IsWindowVisible(window) && wanted.className == name) {
                wanted.window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}
