/*
 * Starts the installed program and works it from outside, as a user at the desktop would. Find
 * recognises its windows by class and width, Await also waits until one takes input, and the other
 * actions build on these two. Mouse and key events go to whatever lies under the pointer or has
 * the focus, so a window must be awaited before it is clicked or typed into, and nothing else may
 * use the desktop meanwhile. A step that fails throws through Require, which ends the test there.
 */
#include "support/program/running_program.h"

#include <stdexcept>

#include "support/process_start.h"
#include "ui/core/memory_dib.h"
#include "ui/core/window_utils.h"

namespace fs = std::filesystem;

namespace {

constexpr wchar_t kProgramName[] = L"Quellvane.exe";

// The plain background of the program's windows.
constexpr COLORREF kWindowGrey = RGB(0x60, 0x60, 0x60);

// The program's forms share one window class, so their width in pixels tells them apart. A form
// whose width changes has to be changed here too, or Find no longer sees it.
std::optional<ProgramWindow> Identify(HWND window) {
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, std::size(buffer));
    const std::wstring_view windowClass = buffer;
    // The class of the system's standard dialogs.
    if (windowClass == L"#32770") return ProgramWindow::FileDialog;
    if (windowClass == L"Qv_Window")
        return Qv_GetWindowSize(window).cx > 150 ? ProgramWindow::Prompt : ProgramWindow::Popup;
    if (windowClass != L"Quellvane_Form") return std::nullopt;
    switch (Qv_GetWindowSize(window).cx) {
        case 1024: return ProgramWindow::Main;
        case 353: return ProgramWindow::Notice;
        case 359: return ProgramWindow::ExitConfirm;
        case 307: return ProgramWindow::SetNumber;
        case 700: return ProgramWindow::Formula;
        case 200: return ProgramWindow::FieldChoice;
        default: return std::nullopt;
    }
}

void Require(bool condition, const std::string& what) {
    if (!condition) throw std::runtime_error(what);
}

std::string Describe(ProgramWindow window) {
    return "window " + std::to_string(static_cast<int>(window));
}

// A point of each window that fades in where its background is plain, and where the main window that the others
// open over has its darker result list.
POINT PlainBackground(ProgramWindow window) {
    switch (window) {
        case ProgramWindow::Main: return {900, 345};
        case ProgramWindow::SetNumber: return {163, 75};
        case ProgramWindow::FieldChoice: return {100, 335};
        default: return {350, 290};  // the formula window's
    }
}

COLORREF ScreenColor(HWND window, POINT point) {
    ClientToScreen(window, &point);
    // Read from the screen, not from the window, because the blending of a layered window shows
    // only there.
    const HDC screen = GetDC(nullptr);
    const COLORREF color = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return color;
}

// Whether the keys that are typed go to a box in the dialog.
bool TypesIntoAnEditBox(HWND dialog) {
    // The focus belongs to a thread of another process, which GetFocus cannot see. If nothing has
    // the focus, the class name stays empty and the answer is false.
    GUITHREADINFO thread = {.cbSize = sizeof thread};
    if (GetForegroundWindow() != dialog || !GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread)) {
        return false;
    }
    wchar_t windowClass[16] = {};
    GetClassNameW(thread.hwndFocus, windowClass, std::size(windowClass));
    return IsChild(dialog, thread.hwndFocus) && std::wstring_view(windowClass) == L"Edit";
}

// A window ignores the mouse while it zooms or fades in, and from outside only what it does next shows that this is
// over.
bool TakesInput(ProgramWindow kind, HWND window) {
    switch (kind) {
        // Made topmost once they have zoomed in.
        case ProgramWindow::ExitConfirm:
        case ProgramWindow::Prompt: return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST;
        // Pop-ups show at once, and then take the foreground.
        case ProgramWindow::Popup: return GetForegroundWindow() == window;
        case ProgramWindow::FileDialog: return TypesIntoAnEditBox(window);
        case ProgramWindow::Notice:
            return true;  // it takes no input
        // The others are layered, and their fade shows the full grey only in its last frame.
        default: return ScreenColor(window, PlainBackground(kind)) == kWindowGrey;
    }
}

void ClickAt(HWND window, POINT point, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) {
    ClientToScreen(window, &point);
    // The events below carry no position and act where the pointer is, so it has to be moved
    // first.
    SetCursorPos(point.x, point.y);
    for (const DWORD action : {DWORD{MOUSEEVENTF_MOVE}, down, up}) {
        mouse_event(action, 0, 0, 0, 0);
        Sleep(40);
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so it gets at least one try even with a timeout of
    // zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(10);
    }
    return true;
}

void InstallProgram(const TempFolder& folder) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    fs::copy(fs::path(self).replace_filename(kProgramName), folder.Path() / kProgramName);
    for (const auto& file : fs::directory_iterator(QV_DEFAULTS_FOLDER)) {
        CopyFileW(file.path().c_str(), (folder.Path() / file.path().filename()).c_str(), FALSE);
    }
}

RunningProgram::RunningProgram(const TempFolder& folder) {
    PROCESS_INFORMATION started = {};
    // The working folder is not the program's own, so the program has to find its files by its own
    // location.
    Require(StartProcess((folder.Path() / kProgramName).c_str(), nullptr, 0, L"C:\\", started),
            "The program did not start");
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    processId_ = started.dwProcessId;
    Await(ProgramWindow::Main);
}

RunningProgram::~RunningProgram() {
    // Termination is not finished when this call returns. Until the process is gone its files stay
    // in use, and the folder could not be removed.
    TerminateProcess(Process(), 1);
    WaitForExit();
}

std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) const {
    DWORD code = 0;
    if (WaitForSingleObject(Process(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
    GetExitCodeProcess(Process(), &code);
    return code;
}

HWND RunningProgram::Find(ProgramWindow wanted) const {
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) __stdcall->BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    for (const HWND window : windows) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        // Hidden windows and those of other processes do not count, even if their class and width
        // fit.
        if (owner == processId_ && IsWindowVisible(window) && Identify(window) == wanted) return window;
    }
    return nullptr;
}

HWND RunningProgram::Await(ProgramWindow wanted) const {
    HWND window = nullptr;
    Require(WaitUntil([&] { return (window = Find(wanted)) != nullptr; }), Describe(wanted) + " did not open");
    // Found again, since one that was closing may have been found first.
    Require(WaitUntil([&] { return (window = Find(wanted)) && TakesInput(wanted, window); }),
            Describe(wanted) + " took no input");
    return window;
}

void RunningProgram::AwaitClosed(ProgramWindow window) const {
    Require(WaitUntil([&] { return !Find(window); }), Describe(window) + " did not close");
}

void RunningProgram::Click(ProgramWindow target, POINT point) const {
    // Looks once and does not wait, so a window that is still opening has to be awaited first.
    const HWND window = Find(target);
    Require(window, Describe(target) + " is not open");
    ClickAt(window, point);
}

void RunningProgram::Type(std::wstring_view text) const {
    for (const wchar_t character : text) {
        // Sent as characters, not as keys, so that Chinese paths arrive whatever the keyboard
        // layout is.
        INPUT strokes[2] = {{.type = INPUT_KEYBOARD, .ki = {.wScan = character, .dwFlags = KEYEVENTF_UNICODE}}};
        strokes[1] = strokes[0];
        strokes[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, strokes, sizeof(INPUT));
    }
}

void RunningProgram::Press(WORD key) const {
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

void RunningProgram::TickItem(Item item) const {
    Click(InItemRow(item, 760));
}

void RunningProgram::ChooseFromItemMenu(Item item, ItemMenuEntry entry) const {
    ClickAt(Find(ProgramWindow::Main), InItemRow(item, 850), MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    const HWND menu = Await(ProgramWindow::Popup);
    const SIZE size = Qv_GetWindowSize(menu);
    // The menu has three rows of equal height, and this is the middle of the chosen one. In a menu
    // 90 high, entry 1 is clicked at 90 * 3 / 6 = 45.
    ClickAt(menu, {size.cx / 2, size.cy * (2 * static_cast<int>(entry) + 1) / 6});
}

void RunningProgram::PickFirstComboEntry(Item item) const {
    Click(InItemRow(item, 950));
    ClickAt(Await(ProgramWindow::Popup), {30, 12});
}

void RunningProgram::ChooseFile(const fs::path& path) const {
    // Returns once an edit box in the dialog has the focus, without which the path would be typed
    // elsewhere.
    Await(ProgramWindow::FileDialog);
    Type(path.wstring());
    Press(VK_RETURN);
    AwaitClosed(ProgramWindow::FileDialog);
}

void RunningProgram::DismissPrompt() const {
    const HWND prompt = Await(ProgramWindow::Prompt);
    const SIZE size = Qv_GetWindowSize(prompt);
    // Measured from the bottom right corner, so the button is hit whatever size the prompt has.
    ClickAt(prompt, {size.cx - 48, size.cy - 22});
    AwaitClosed(ProgramWindow::Prompt);
}

std::vector<std::uint32_t> RunningProgram::Pixels(const RECT& area) const {
    POINT corner = {area.left, area.top};
    // The area is given relative to the main window, but the copy is taken from the screen, so a
    // window lying over it is copied too.
    ClientToScreen(Find(ProgramWindow::Main), &corner);
    const Qv_MemoryDib copy(area.right - area.left, area.bottom - area.top);
    const HDC screen = GetDC(nullptr);
    BitBlt(copy.Dc(), 0, 0, copy.Size().cx, copy.Size().cy, screen, corner.x, corner.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    // Copied into a vector, since the bitmap goes away with this function.
    return {copy.Pixels().begin(), copy.Pixels().end()};
}
