// SPDX-FileCopyrightText: 2026 The Velbrask developers
// SPDX-License-Identifier: MIT
#include <windows.h>

// IID_IAccessible defined here: oleacc's import library has a symbol of that
// name that is not the interface's id.
#include <initguid.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/expected_report.h"
#include "ui/win32/Main.h"
#include "ui/win32/program_face.h"

namespace {

std::wstring expectedReport() {
    return expectedReportIn(EXPECTED_REPORT);
}

std::wstring textOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND control) {
    wchar_t name[64]{};
    GetClassNameW(control, name, 64);
    return name;
}

RECT clientRectIn(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What measure finds on a device context with the control's font selected.
template <typename Measure>
auto withControlFont(HWND control, Measure measure) {
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    auto result = measure(dc);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return result;
}

SIZE textExtent(HWND control, const std::wstring& text) {
    return withControlFont(control, [&text](HDC dc) {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size;
    });
}

// How far the text's ink reaches when drawn with the control's font and
// nothing to clip it.
int inkWidth(HWND control, const std::wstring& text) {
    constexpr int canvasWidth = 2000;
    constexpr int canvasHeight = 100;
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, canvasWidth, canvasHeight);
    const HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    const HGDIOBJ oldFont =
        SelectObject(canvas, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT all{0, 0, canvasWidth, canvasHeight};
    FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(canvas, RGB(0, 0, 0));
    SetBkMode(canvas, TRANSPARENT);
    TextOutW(canvas, 0, 0, text.c_str(), static_cast<int>(text.size()));
    int width = 0;
    for (int x = 0; x < canvasWidth; ++x) {
        for (int y = 0; y < canvasHeight; ++y) {
            if (GetPixel(canvas, x, y) != RGB(255, 255, 255)) {
                width = x + 1;
                break;
            }
        }
    }
    SelectObject(canvas, oldFont);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    return width;
}

// The face the control's text is drawn in, after the font mapper's choice.
std::wstring realisedFace(HWND control) {
    return withControlFont(control, [](HDC dc) {
        wchar_t face[LF_FACESIZE]{};
        GetTextFaceW(dc, LF_FACESIZE, face);
        return std::wstring(face);
    });
}

int lineHeight(HWND control) {
    return withControlFont(control, [](HDC dc) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return static_cast<int>(metrics.tmHeight);
    });
}

TEST(AvailableFontTest, KeepsAFaceTheSystemHasAndReplacesAMissingOne) {
    struct Case {
        const wchar_t* designed;
        const wchar_t* expected;
    };
    // Both test sessions have Liberation Sans, in Cyrillic too.
    for (const auto& [designed, expected] :
         {Case{L"Liberation Sans", L"Liberation Sans"}, Case{L"No Such Face", L"Velbrask Sans"}}) {
        const FontDescription font = availableFont(GetModuleHandleW(nullptr), {designed, 8, RUSSIAN_CHARSET});
        EXPECT_STREQ(font.face, expected);
        EXPECT_EQ(font.points, 8);
        EXPECT_EQ(font.charset, RUSSIAN_CHARSET);
    }
}

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { open(0); }

    void open(int dpi) {
        form = std::make_unique<TTFrmMain>(GetModuleHandleW(nullptr), dpi);
        ASSERT_NE(form->handle(), nullptr);
        ShowWindow(form->handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form->handle());
        pump();
        pumpUntil([this] { return GetForegroundWindow() == form->handle(); });
    }

    // Pumps until the condition holds, five seconds at most: an X window
    // manager under Wine activates windows in its own time.
    bool pumpUntil(const std::function<bool()>& condition) const {
        for (int round = 0; round < 170 && !condition(); ++round) {
            pump();
        }
        return condition();
    }

    void pump() const {
        for (int round = 0; round < 3; ++round) {
            MSG message{};
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message != WM_QUIT) {
                    form->dispatch(message);
                }
            }
            Sleep(10);
        }
    }

    // A key through the system's input queue, as the keyboard sends it.
    void typeKey(WORD virtualKey) const {
        INPUT strokes[2]{};
        strokes[0].type = INPUT_KEYBOARD;
        strokes[0].ki.wVk = virtualKey;
        strokes[1] = strokes[0];
        strokes[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ASSERT_EQ(SendInput(2, strokes, sizeof(INPUT)), 2U);
        pump();
    }

    // A key as the message loop receives it from the keyboard.
    void key(WPARAM virtualKey) const {
        HWND focus = GetFocus();
        PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
        if (virtualKey == VK_SPACE) {
            PostMessageW(focus, WM_CHAR, L' ', 1);
        }
        PostMessageW(focus, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001U));
        pump();
    }

    // What the user sees: the whole caption, and the report from its first
    // row at the top of the box to its last row inside it, with the caret
    // before its first date.
    void verifyEverythingFits() const {
        const HWND window = form->handle();
        RECT client{};
        GetClientRect(window, &client);
        const RECT label = clientRectIn(form->lblInfo, window);
        const std::wstring caption = textOf(form->lblInfo);
        EXPECT_LE(label.right, client.right) << "the caption runs past the window";
        EXPECT_GE(label.right - label.left, textExtent(form->lblInfo, caption).cx)
            << "the caption measures wider";
        EXPECT_GE(label.right - label.left, inkWidth(form->lblInfo, caption))
            << "the label clips its caption";

        RECT shown{};
        SendMessageW(form->memYear, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
        const std::wstring report = textOf(form->memYear);
        ASSERT_FALSE(report.empty());
        const auto rowTop = [this](std::size_t character) {
            const auto position =
                static_cast<DWORD>(SendMessageW(form->memYear, EM_POSFROMCHAR, character, 0));
            return static_cast<int>(static_cast<short>(HIWORD(position)));
        };
        EXPECT_EQ(SendMessageW(form->memYear, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        DWORD selectionStart = 1;
        DWORD selectionEnd = 1;
        SendMessageW(form->memYear, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                     reinterpret_cast<LPARAM>(&selectionEnd));
        EXPECT_EQ(selectionStart, 0U) << "a screen reader starts reading at the caret";
        EXPECT_EQ(selectionEnd, 0U);
        EXPECT_GE(rowTop(0), shown.top) << "the first row is scrolled out of sight";
        const std::size_t last = report.find_last_not_of(L"\r\n");
        EXPECT_LE(rowTop(last) + lineHeight(form->memYear), shown.bottom)
            << "the last row ends below the box, which shows " << shown.bottom - shown.top << " pixels";
    }

    std::unique_ptr<TTFrmMain> form;
};

TEST_F(MainWindowTest, WindowIsFixedWithMinimizeButNoMaximize) {
    const HWND window = form->handle();
    EXPECT_EQ(textOf(window), L"Velbrask");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 392);
    EXPECT_EQ(client.bottom, 321);

    RECT frame{};
    GetWindowRect(window, &frame);
    // Twice the centre, so that odd sizes need no rounding.
    EXPECT_LE(std::abs(frame.left + frame.right - GetSystemMetrics(SM_CXSCREEN)), 1);
    EXPECT_LE(std::abs(frame.top + frame.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
}

TEST_F(MainWindowTest, ControlsFollowTheFormWithTheLabelJustBeforeTheBox) {
    struct Expected {
        HWND control;
        const wchar_t* className;
        RECT rect;
    };
    const RECT label = clientRectIn(form->lblInfo, form->handle());
    EXPECT_GE(label.right - label.left, 292) << "the label is never narrower than designed";
    // In z-order: screen readers name the box after the label just before it.
    const Expected table[] = {
        {form->btnCalc, L"Button", {5, 5, 80, 30}},
        {form->lblInfo, L"Static", {85, 15, label.right, label.bottom}},
        {form->memYear, L"Edit", {5, 40, 386, 314}},
    };
    HWND child = GetWindow(form->handle(), GW_CHILD);
    for (const Expected& expected : table) {
        EXPECT_EQ(child, expected.control) << "z-order";
        EXPECT_EQ(_wcsicmp(classOf(expected.control).c_str(), expected.className), 0);
        const RECT rect = clientRectIn(expected.control, form->handle());
        EXPECT_TRUE(EqualRect(&rect, &expected.rect))
            << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom;
        child = GetWindow(child, GW_HWNDNEXT);
    }
    EXPECT_EQ(textOf(form->btnCalc), L"Calc");
    EXPECT_EQ(textOf(form->lblInfo), L"Даты когда суб-модем можно купить на пиратской базе:");
    EXPECT_TRUE(textOf(form->memYear).empty());
}

TEST_F(MainWindowTest, ControlSettings) {
    const auto label = static_cast<DWORD>(GetWindowLongPtrW(form->lblInfo, GWL_STYLE));
    EXPECT_EQ(label & SS_TYPEMASK, static_cast<DWORD>(SS_LEFTNOWORDWRAP));
    EXPECT_FALSE(label & WS_TABSTOP);

    const auto edit = static_cast<DWORD>(GetWindowLongPtrW(form->memYear, GWL_STYLE));
    EXPECT_TRUE(edit & ES_MULTILINE);
    EXPECT_TRUE(edit & ES_READONLY);
    EXPECT_TRUE(edit & WS_TABSTOP);
    EXPECT_FALSE(edit & ES_AUTOHSCROLL) << "word wrap needs it off";
    EXPECT_FALSE(edit & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_TRUE(GetWindowLongPtrW(form->memYear, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(form->btnCalc, WM_GETFONT, 0, 0));
    LOGFONTW face{};
    ASSERT_NE(GetObjectW(font, sizeof face, &face), 0);
    // The designed face where the system has it, else the program's own, and
    // never a substitute that the font mapper picks.
    EXPECT_TRUE(std::wstring_view(face.lfFaceName) == L"MS Sans Serif" ||
                std::wstring_view(face.lfFaceName) == L"Velbrask Sans")
        << face.lfFaceName;
    EXPECT_EQ(realisedFace(form->btnCalc), face.lfFaceName);
    EXPECT_EQ(face.lfHeight, -11);
    for (HWND control : {form->lblInfo, form->memYear}) {
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), font);
    }
}

// The icon carries a size for each of Windows' uses; its 32-pixel main
// icon, the one the window class takes, is drawn in 16 colours.
TEST_F(MainWindowTest, MainIconIsThirtyTwoPixelsInSixteenColours) {
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(resource, nullptr);
#pragma pack(push, 2)
    struct IconDirectoryEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const WORD count = *reinterpret_cast<const WORD*>(directory + 4);
    const auto* entries = reinterpret_cast<const IconDirectoryEntry*>(directory + 6);
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const IconDirectoryEntry& entry = entries[i];
        sizes.push_back(entry.width == 0 ? 256 : entry.width);
        if (entry.width == 32) {
            EXPECT_EQ(entry.height, 32);
            EXPECT_EQ(entry.colours, 16);
            EXPECT_EQ(entry.bitCount, 4);
        }
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));

    const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(form->handle(), GCLP_HICON));
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour{};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, 32);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

TEST_F(MainWindowTest, FocusStartsOnTheButtonAndTabSkipsTheLabel) {
    EXPECT_EQ(GetFocus(), form->btnCalc);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->memYear);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->btnCalc);
}

TEST_F(MainWindowTest, EveryWayOfPressingFillsTheBoxOnce) {
    const std::wstring expected = expectedReport();
    ASSERT_EQ(expected.size(), 1193U);

    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(textOf(form->memYear), expected) << "by message";
    verifyEverythingFits();

    key(VK_RETURN);
    EXPECT_EQ(textOf(form->memYear), expected) << "by Enter";
    key(VK_SPACE);
    EXPECT_EQ(textOf(form->memYear), expected) << "by Space";
    for (int press = 0; press < 5; ++press) {
        SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    }
    EXPECT_EQ(textOf(form->memYear), expected) << "after repeated presses";
}

TEST_F(MainWindowTest, KeyboardPressShowsTheWholeReport) {
    ASSERT_EQ(GetForegroundWindow(), form->handle());
    typeKey(VK_RETURN);
    EXPECT_EQ(textOf(form->memYear), expectedReport());
    verifyEverythingFits();
}

TEST_F(MainWindowTest, BoxCannotBeTypedIntoAndTheButtonStaysUsable) {
    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    SetFocus(form->memYear);
    pump();
    for (const WPARAM typed : {WPARAM{'a'}, WPARAM{VK_BACK}, WPARAM{VK_RETURN}}) {
        PostMessageW(form->memYear, WM_KEYDOWN, typed, 1);
        PostMessageW(form->memYear, WM_CHAR, typed, 1);
    }
    PostMessageW(form->memYear, WM_KEYDOWN, VK_DELETE, 1);
    pump();
    EXPECT_EQ(textOf(form->memYear), expectedReport());
    EXPECT_TRUE(IsWindowEnabled(form->btnCalc));
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->btnCalc);
    key(VK_RETURN);
    EXPECT_EQ(textOf(form->memYear), expectedReport());
}

// A read-only edit is painted in the button face colour unless its window
// says otherwise; the box is drawn as a place to read, in the window colour.
TEST_F(MainWindowTest, BoxIsPaintedInTheWindowColour) {
    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    pump();
    RECT client{};
    GetClientRect(form->memYear, &client);
    HDC screen = GetDC(nullptr);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(canvas, bitmap);
    ASSERT_TRUE(PrintWindow(form->memYear, canvas, PW_CLIENTONLY));
    // The last row is empty: the report ends with a line break.
    const COLORREF corner = GetPixel(canvas, client.right - 3, client.bottom - 3);
    SelectObject(canvas, old);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(corner, GetSysColor(COLOR_WINDOW)) << std::hex << corner;
}

// Switching to another window and back keeps the focus where the user left
// it, so that Enter does not press Calc when the box had the focus; also
// when, while the other window was active, the window moved to a density
// where the box is made anew with a scroll bar.
TEST_F(MainWindowTest, FocusComesBackWhereItWasAfterAnotherWindowWasActive) {
    for (const int dpiWhileAway : {0, 128}) {
        SCOPED_TRACE(dpiWhileAway ? "density changed while away" : "nothing changed while away");
        open(96);
        SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
        SetFocus(form->memYear);
        pump();
        HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        SetForegroundWindow(other);
        ASSERT_TRUE(pumpUntil([this] { return GetActiveWindow() != form->handle(); }));
        if (dpiWhileAway != 0) {
            const HWND boxBefore = form->memYear;
            RECT suggested{};
            GetWindowRect(form->handle(), &suggested);
            SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(dpiWhileAway, dpiWhileAway),
                         reinterpret_cast<LPARAM>(&suggested));
            pump();
            ASSERT_NE(form->memYear, boxBefore) << "the box was not made anew";
        }
        SetForegroundWindow(form->handle());
        ASSERT_TRUE(pumpUntil([this] { return GetActiveWindow() == form->handle(); }));
        EXPECT_EQ(GetFocus(), form->memYear);
        DestroyWindow(other);
    }
}

// The densities of Windows' usual scaling settings, 100 % to 300 %.
class DensityTest : public MainWindowTest, public testing::WithParamInterface<int> {};

TEST_P(DensityTest, LayoutScalesWithTheFontAndTheWholeReportShows) {
    const std::wstring letters = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const int height96 = lineHeight(form->btnCalc);
    const LONG width96 = textExtent(form->btnCalc, letters).cx;
    open(GetParam());
    const int height = lineHeight(form->btnCalc);
    const LONG width = textExtent(form->btnCalc, letters).cx;

    RECT client{};
    GetClientRect(form->handle(), &client);
    EXPECT_EQ(client.right, MulDiv(392, width, width96));
    EXPECT_EQ(client.bottom, MulDiv(321, height, height96));
    const RECT box = clientRectIn(form->memYear, form->handle());
    EXPECT_EQ(box.left, MulDiv(5, width, width96));
    EXPECT_EQ(box.top, MulDiv(40, height, height96));

    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    pump();
    verifyEverythingFits();
    EXPECT_FALSE(GetWindowLongPtrW(form->memYear, GWL_STYLE) & WS_VSCROLL)
        << "a scroll bar the report does not need";
}

INSTANTIATE_TEST_SUITE_P(WindowsScaling, DensityTest, testing::Values(96, 120, 144, 168, 192, 288),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "dpi";
                         });

// At densities between the usual ones the rounding of the font can leave the
// box a row short; then a scroll bar reaches the rest.
TEST_F(MainWindowTest, WhereTheReportDoesNotFitAScrollBarReachesItsEnd) {
    open(128);
    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    pump();
    EXPECT_EQ(textOf(form->memYear), expectedReport());
    ASSERT_TRUE(GetWindowLongPtrW(form->memYear, GWL_STYLE) & WS_VSCROLL);
    EXPECT_EQ(SendMessageW(form->memYear, EM_GETFIRSTVISIBLELINE, 0, 0), 0)
        << "the report starts out of sight";

    SendMessageW(form->memYear, WM_VSCROLL, SB_BOTTOM, 0);
    pump();
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(form->memYear, SB_VERT, &bar);
    EXPECT_GT(bar.nPos, 0) << "the scroll bar does not follow the box";
    RECT shown{};
    SendMessageW(form->memYear, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    const std::wstring report = textOf(form->memYear);
    const auto lastRow =
        static_cast<DWORD>(SendMessageW(form->memYear, EM_POSFROMCHAR, report.find_last_not_of(L"\r\n"), 0));
    EXPECT_LE(static_cast<short>(HIWORD(lastRow)) + lineHeight(form->memYear), shown.bottom);

    // The box made anew for its scroll bar still behaves as the form says.
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form->memYear, GWL_STYLE));
    EXPECT_TRUE((style & ES_READONLY) && (style & WS_TABSTOP) && (style & ES_MULTILINE));
    EXPECT_EQ(GetWindow(form->lblInfo, GW_HWNDNEXT), form->memYear);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->memYear);
    key(VK_TAB);
    EXPECT_EQ(GetFocus(), form->btnCalc);
    key(VK_RETURN);
    EXPECT_EQ(textOf(form->memYear), expectedReport());
}

// A window moved to a monitor of another density gets the layout it would
// have been created with there, in the place Windows suggests.
TEST_F(MainWindowTest, DensityChangeLaysTheWindowOutAgain) {
    using Place = std::array<LONG, 4>;
    struct Layout {
        Place client, label, button, box;
        int lineHeight;
        bool scrollBar;
        bool operator==(const Layout&) const = default;
    };
    const auto layoutOf = [this] {
        const HWND window = form->handle();
        const auto placeOf = [window](HWND control) {
            RECT rect{};
            if (control == window) {
                GetClientRect(window, &rect);
            } else {
                rect = clientRectIn(control, window);
            }
            return Place{rect.left, rect.top, rect.right, rect.bottom};
        };
        return Layout{
            placeOf(window),           placeOf(form->lblInfo),
            placeOf(form->btnCalc),    placeOf(form->memYear),
            lineHeight(form->memYear), (GetWindowLongPtrW(form->memYear, GWL_STYLE) & WS_VSCROLL) != 0};
    };
    std::map<int, Layout> createdAt;
    for (const int dpi : {96, 128, 144}) {
        open(dpi);
        SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
        pump();
        createdAt[dpi] = layoutOf();
    }

    open(96);
    SendMessageW(form->btnCalc, BM_CLICK, 0, 0);
    SetFocus(form->memYear);
    for (const int dpi : {144, 128, 96}) {
        SIZE size{};
        ASSERT_TRUE(SendMessageW(form->handle(), WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(&size)));
        RECT suggested{40, 30, 40 + size.cx, 30 + size.cy};
        SendMessageW(form->handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        // Where the window put itself; an X window manager that is late in
        // placing the window it mapped may still move it afterwards.
        RECT frame{};
        GetWindowRect(form->handle(), &frame);
        EXPECT_EQ(frame.left, 40);
        EXPECT_EQ(frame.top, 30);
        pump();
        EXPECT_TRUE(layoutOf() == createdAt[dpi]) << "at " << dpi << " dpi";
        EXPECT_EQ(textOf(form->memYear), expectedReport());
        EXPECT_EQ(SendMessageW(form->memYear, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
        EXPECT_EQ(GetFocus(), form->memYear) << "the box made anew keeps the focus";
    }
}

// What a screen reader reads: the box under the label's caption.
TEST_F(MainWindowTest, ScreenReaderNamesTheBoxAfterItsLabel) {
    const auto accessibleName = [](HWND control) {
        IAccessible* accessible = nullptr;
        std::wstring name;
        if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                 reinterpret_cast<void**>(&accessible)))) {
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            BSTR text = nullptr;
            if (accessible->get_accName(self, &text) == S_OK) {
                name = text;
                SysFreeString(text);
            }
            accessible->Release();
        }
        return name;
    };
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    // Windows takes an edit control's name from the static control just
    // before it in z-order; Wine's accessibility looks further back.
    EXPECT_EQ(GetWindow(form->memYear, GW_HWNDPREV), form->lblInfo);
    EXPECT_EQ(accessibleName(form->memYear), textOf(form->lblInfo));
    EXPECT_EQ(accessibleName(form->btnCalc), L"Calc");
    EXPECT_EQ(accessibleName(form->handle()), L"Velbrask");
    CoUninitialize();
}

}  // namespace
