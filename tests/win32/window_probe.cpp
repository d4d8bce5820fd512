// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT

// velbrask_window_probe PROGRAM EXPECTED_REPORT: starts a velbrask.exe as a
// player would, from wherever it was unpacked, and checks what its window
// shows before and after a press of Calc, then closes it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/win32/expected_report.h"
#include "tests/win32/window_of_process.h"

namespace {

// Through messages, which Windows carries across processes.
std::wstring textOf(HWND window) {
    // WM_GETTEXTLENGTH leaves out the terminating null, so one is added: "Calc" gives 4 and a
    // buffer of 5. WM_GETTEXT then returns 4, and the resize drops the null, which would otherwise
    // spoil the comparison in shows.
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

bool shows(HWND control, const std::wstring& expected, const char* what) {
    if (control == nullptr) {
        (void)std::fprintf(stderr, "the window has no %s\n", what);
        return false;
    }
    if (textOf(control) != expected) {
        (void)std::fprintf(stderr, "the %s does not show what it should\n", what);
        return false;
    }
    return true;
}

bool windowShowsTheReport(HWND window, const std::wstring& report) {
    // Each search takes the first direct child of its class; a missing one comes back null, which
    // shows reports by name.
    HWND button = FindWindowExW(window, nullptr, L"Button", nullptr);
    HWND label = FindWindowExW(window, nullptr, L"Static", nullptr);
    HWND box = FindWindowExW(window, nullptr, L"Edit", nullptr);
    if (!shows(window, L"Velbrask", "caption") || !shows(button, L"Calc", "button") ||
        !shows(label, L"Даты когда суб-модем можно купить на пиратской базе:", "label") ||
        !shows(box, L"", "box before a press")) {
        return false;
    }
    // Sent rather than posted, so the call returns only once the button has processed the click,
    // and the box is read after it.
    SendMessageW(button, BM_CLICK, 0, 0);
    return shows(box, report, "box after a press");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    // Status 2 marks a wrong call, apart from 1 for a failed check.
    if (argc != 3) {
        (void)std::fprintf(stderr, "usage: velbrask_window_probe PROGRAM EXPECTED_REPORT\n");
        return 2;
    }
    const std::wstring report = expectedReportIn(argv[2]);
    // The quotes keep a path with spaces in one argument. CreateProcessW may write into the
    // command line, so it gets a mutable string.
    std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        (void)std::fprintf(stderr, "cannot start the program: error %lu\n", GetLastError());
        return 1;
    }
    WaitForInputIdle(process.hProcess, 30000);
    HWND window = nullptr;
    // An idle process may not show its window yet, so it is looked for up to 300 times, 100 ms
    // apart: about 30 seconds.
    for (int wait = 0; wait < 300 && window == nullptr; ++wait) {
        window = windowOfProcess(process.dwProcessId, L"TTFrmMain");
        if (window == nullptr) {
            Sleep(100);
        }
    }
    bool passed = window != nullptr && windowShowsTheReport(window, report);
    if (window == nullptr) {
        (void)std::fprintf(stderr, "the program shows no window\n");
    } else {
        // Posted, so that a program that hangs while closing is caught by the timed wait below
        // instead of blocking the probe here.
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    DWORD exitCode = 1;
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        (void)std::fprintf(stderr, "the program does not end when its window is closed\n");
        // Ends the process so that a failed run leaves none behind. This is also the way out when
        // no window was found, since nothing asked the program to close.
        TerminateProcess(process.hProcess, 1);
        passed = false;
    } else if (GetExitCodeProcess(process.hProcess, &exitCode) && exitCode != 0) {
        (void)std::fprintf(stderr, "the program ends with status %lu\n", exitCode);
        passed = false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return passed ? 0 : 1;
}
