// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT

// velbrask_installer_probe, what a Windows user sees of the installer:
//   shortcut LINK   prints the shortcut's target, working folder, description
//                   and icon, one a line, as the shell reads them
//   refusal MSI     installs MSI with the basic interface, as a double click
//                   with no questions does; prints the text of the first
//                   message it shows, answers it, and prints msiexec's status
//   started MSI     installs MSI with the full interface, as a double click
//                   does; prints msiexec's status and the title of the
//                   Velbrask window that then opens, and closes it
//   running NAME    prints how many processes named NAME run
#include <objbase.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "tests/win32/window_of_process.h"

namespace {

// Takes the length explicitly, so the measured byte count covers no terminator; printf's one comes
// from the std::string. Empty text converts to zero bytes and prints a blank line, which keeps the
// one-value-a-line output in step.
void printLine(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), bytes, nullptr, nullptr);
    (void)std::printf("%s\n", utf8.c_str());
}

int printShortcut(const wchar_t* path) {
    // Succeeds also when COM is already initialised on this thread; each success needs the
    // CoUninitialize at the end.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        return 1;
    }
    // Both pointers start null so that the cleanup below can tell how far the chain of calls got.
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
        // All four values are read before any is printed, so a shortcut that fails halfway leaves
        // standard output empty. SLGP_RAWPATH gives the target as stored, with environment
        // variables unexpanded.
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
    // The interfaces have to be released before CoUninitialize closes the library on this thread.
    if (file != nullptr) {
        file->Release();
    }
    if (link != nullptr) {
        link->Release();
    }
    CoUninitialize();
    return status;
}

std::wstring textOf(HWND window) {
    // The length leaves out the terminator, but GetWindowTextW needs room for it: a title of 8
    // characters gets a buffer of 9, and the resize to the returned 8 drops the extra one.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Walks the dialog's static controls in z-order and takes the first that has text, passing over
// one without any, such as an icon. Gives an empty string if none has text.
std::wstring messageOf(HWND dialog) {
    for (HWND child = FindWindowExW(dialog, nullptr, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(dialog, child, L"Static", nullptr)) {
        std::wstring text = textOf(child);
        if (!text.empty()) {
            return text;
        }
    }
    return {};
}

// msiexec installing MSI, with the interface that OPTIONS choose.
bool startInstall(const wchar_t* msi, const wchar_t* options, PROCESS_INFORMATION& process) {
    // The quotes keep a path with spaces as one argument. Options follow the closing quote
    // directly, so they must be empty or begin with a space.
    std::wstring commandLine = L"msiexec.exe /i \"" + std::wstring(msi) + L"\"" + options;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write to its command line, hence the modifiable string. On success the
    // caller owns both handles in process, which printEndOfInstall closes.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        (void)std::fprintf(stderr, "cannot start msiexec: error %lu\n", GetLastError());
        return false;
    }
    return true;
}

// Prints msiexec's status once it ends, or ends it after MILLISECONDS.
void printEndOfInstall(PROCESS_INFORMATION& process, DWORD milliseconds) {
    if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
    }
    // Stays 1, a failure, if the exit code cannot be read.
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    (void)std::printf("%lu\n", exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

int printRefusal(const wchar_t* msi) {
    PROCESS_INFORMATION process{};
    if (!startInstall(msi, L" /qb", process)) {
        return 1;
    }
    HWND dialog = nullptr;
    // Up to 600 rounds of 100 ms, about a minute. The wait on the process also serves as the pause
    // between looks, and ends the search early once msiexec has exited.
    for (int wait = 0; wait < 600 && dialog == nullptr; ++wait) {
        if (WaitForSingleObject(process.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
        // A message box is a dialog of msiexec's own.
        dialog = windowOfProcess(process.dwProcessId, L"#32770");
    }
    if (dialog != nullptr) {
        // The text has to be read before the answer, which makes the dialog go away.
        printLine(messageOf(dialog));
        // Posted rather than sent, so the probe does not block while msiexec handles the OK.
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
    } else {
        (void)std::fprintf(stderr, "msiexec showed no message\n");
    }
    // Runs with or without a dialog, so the status line is printed and the handles are closed
    // either way.
    printEndOfInstall(process, 30000);
    return dialog != nullptr ? 0 : 1;
}

int printStarted(const wchar_t* msi) {
    PROCESS_INFORMATION process{};
    if (!startInstall(msi, L"", process)) {
        return 1;
    }
    // The window is looked for only after msiexec has ended, and whatever its status was.
    printEndOfInstall(process, 120000);

    HWND window = nullptr;
    for (int wait = 0; wait < 600 && window == nullptr; ++wait) {
        // Searched by class among all top-level windows, because the program's process is not the
        // one started here and its id is not yet known.
        window = FindWindowW(L"TTFrmMain", nullptr);
        if (window == nullptr || !IsWindowVisible(window)) {
            // A window that exists but is still hidden counts as not found, which keeps the loop
            // waiting, for about a minute in all.
            window = nullptr;
            Sleep(100);
        }
    }
    if (window == nullptr) {
        (void)std::fprintf(stderr, "no Velbrask window opened\n");
        return 1;
    }
    printLine(textOf(window));
    DWORD velbraskId = 0;
    GetWindowThreadProcessId(window, &velbraskId);
    // Opened before the close is posted: the handle stays valid for waiting even if the process
    // ends at once, while its id might no longer open. SYNCHRONIZE is the right that waiting
    // needs.
    HANDLE velbrask = OpenProcess(SYNCHRONIZE, FALSE, velbraskId);
    PostMessageW(window, WM_CLOSE, 0, 0);
    // Waits for the process to end, not just for its window to vanish; a process that could not be
    // opened counts as not closed.
    const bool closed = velbrask != nullptr && WaitForSingleObject(velbrask, 30000) == WAIT_OBJECT_0;
    if (velbrask != nullptr) {
        CloseHandle(velbrask);
    }
    if (!closed) {
        (void)std::fprintf(stderr, "the Velbrask window did not close\n");
        return 1;
    }
    return 0;
}

int printRunning(const wchar_t* name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        (void)std::fprintf(stderr, "cannot list the processes: error %lu\n", GetLastError());
        return 1;
    }
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    int running = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        // Compares the bare executable name, without a folder, ignoring case.
        if (_wcsicmp(entry.szExeFile, name) == 0) {
            ++running;
        }
    }
    CloseHandle(snapshot);
    (void)std::printf("%d\n", running);
    // A count of 0 is still a success; the status tells only whether the processes could be
    // listed.
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    // Any other number of arguments leaves the command empty, so it matches nothing below and
    // argv[2] is not touched.
    const std::wstring command = argc == 3 ? argv[1] : L"";
    if (command == L"shortcut") {
        return printShortcut(argv[2]);
    }
    if (command == L"refusal") {
        return printRefusal(argv[2]);
    }
    if (command == L"started") {
        return printStarted(argv[2]);
    }
    if (command == L"running") {
        return printRunning(argv[2]);
    }
    (void)std::fprintf(
        stderr, "usage: velbrask_installer_probe shortcut LINK | refusal MSI | started MSI | running NAME\n");
    // Tells wrong usage apart from the 1 of a command that failed.
    return 2;
}
