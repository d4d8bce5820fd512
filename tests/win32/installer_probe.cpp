// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT

// velbrask_installer_probe, what a Windows user sees of the installer:
//   shortcut LINK   prints the shortcut's target, working folder, description
//                   and icon, one a line, as the shell reads them
//   refusal MSI     installs MSI with the basic interface, as a double click
//                   with no questions does; prints the text of the first
//                   message it shows, answers it, and prints msiexec's status
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/win32/window_of_process.h"

namespace {

void printLine(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    (void)std::printf("%s\n", utf8.c_str());
}

int printShortcut(const wchar_t* path) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    int status = 1;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
        SUCCEEDED(file->Load(path, STGM_READ))) {
        wchar_t target[MAX_PATH]{};
        wchar_t folder[MAX_PATH]{};
        wchar_t description[INFOTIPSIZE]{};
        wchar_t icon[MAX_PATH]{};
        int iconIndex = 0;
        if (SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH)) &&
            SUCCEEDED(link->GetDescription(description, INFOTIPSIZE)) &&
            SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &iconIndex))) {
            printLine(target);
            printLine(folder);
            printLine(description);
            printLine(std::wstring(icon) + L"," + std::to_wstring(iconIndex));
            status = 0;
        }
    }
    if (status != 0) {
        (void)std::fprintf(stderr, "cannot read the shortcut\n");
    }
    if (file != nullptr) {
        file->Release();
    }
    if (link != nullptr) {
        link->Release();
    }
    CoUninitialize();
    return status;
}

std::wstring messageOf(HWND dialog) {
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(dialog, child, L"Static", nullptr)) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
        text.resize(
            static_cast<std::size_t>(GetWindowTextW(child, text.data(), static_cast<int>(text.size()))));
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

int printRefusal(const wchar_t* msi) {
    std::wstring commandLine = L"msiexec.exe /i \"" + std::wstring(msi) + L"\" /qb";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        (void)std::fprintf(stderr, "cannot start msiexec: error %lu\n", GetLastError());
        return 1;
    }
    HWND dialog = nullptr;
    for (int wait = 0; wait < 600 && dialog == nullptr; ++wait) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
        // A message box is a dialog of msiexec's own.
        dialog = windowOfProcess(process.dwProcessId, L"#32770");
    }
    if (dialog != nullptr) {
        printLine(messageOf(dialog));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    } else {
        (void)std::fprintf(stderr, "msiexec showed no message\n");
    }
    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    (void)std::printf("%lu\n", exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return dialog != nullptr ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::wstring command = argc == 3 ? argv[1] : L"";
    if (command == L"shortcut") {
        return printShortcut(argv[2]);
    }
    if (command == L"refusal") {
        return printRefusal(argv[2]);
    }
    (void)std::fprintf(stderr, "usage: velbrask_installer_probe shortcut LINK | refusal MSI\n");
    return 2;
}
