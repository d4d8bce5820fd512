// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include <windows.h>

#include <commctrl.h>

#include "ui/win32/Main.h"

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): Windows declares it.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand) {
    // Registration comes before the window is constructed, so its constructor can already create
    // controls of these classes.
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    TTFrmMain mainWindow(instance);
    if (mainWindow.handle() == nullptr) {
        return 1;
    }
    ShowWindow(mainWindow.handle(), showCommand);

    MSG message{};
    // GetMessageW returns 0 for WM_QUIT but -1 on failure, so testing for nonzero would keep
    // looping on errors.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        mainWindow.dispatch(message);
    }
    // WM_QUIT carries the PostQuitMessage exit code in wParam.
    return static_cast<int>(message.wParam);
}
