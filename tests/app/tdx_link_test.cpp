#include "app/tdx_link.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/handle.h"

using testing::ElementsAre;

namespace {

UniqueWindow OpenWindow(const wchar_t* className, const wchar_t* title) {
    const WNDCLASSW windowClass = {.lpfnWndProc = DefWindowProcW, .lpszClassName = className};
    RegisterClassW(&windowClass);
    return UniqueWindow(
        CreateWindowW(className, title, WS_POPUP | WS_VISIBLE, 10, 20, 200, 100, nullptr, nullptr, nullptr, nullptr));
}

// The stock message and the key strokes that have arrived for a window.
std::vector<std::string> TakeMessages(HWND window) {
    std::vector<std::string> taken;
    for (MSG message; PeekMessageW(&message, window, 0, 0, PM_REMOVE);) {
        const std::string argument = std::to_string(message.wParam);
        if (message.message == WM_PAINT) {
            ValidateRect(message.hwnd, nullptr);
        } else if (message.message == RegisterWindowMessageW(L"Stock")) {
            taken.push_back("stock " + argument + " " + std::to_string(message.lParam));
        } else if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
            taken.push_back("down " + argument);
        } else if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) {
            taken.push_back("up " + argument);
        }
    }
    return taken;
}

}  // namespace

TEST(TdxLink, SendsNothingUnlessClassAndTitleBothMatch) {
    const auto wrongTitle = OpenWindow(L"TdxW_MainFrame_Class", L"行情");
    const auto wrongClass = OpenWindow(L"Browser", L"通达信");
    EXPECT_FALSE(ImportFormula(FormulaKeys::AltS));
    EXPECT_THAT(TakeMessages(nullptr), ElementsAre());
}

TEST(TdxLink, ActivatesTheLastMatchingWindowAndSendsItTheStockAndTheKeys) {
    const auto lower = OpenWindow(L"TdxW_MainFrame_Class", L"通达信金融终端 - [行情报价]");
    const auto upper = OpenWindow(L"Other_TdxW_MainFrame_Class_2", L"某证券通达信");

    ASSERT_TRUE(ImportFormula(FormulaKeys::AltS));
    EXPECT_EQ(GetForegroundWindow(), lower.get());
    EXPECT_THAT(TakeMessages(lower.get()), ElementsAre("stock 6999999 0", "down 18", "down 83", "up 83", "up 18"));

    // Windows are enumerated from the top down, and the two have just changed places.
    ASSERT_TRUE(ImportFormula(FormulaKeys::CtrlF));
    EXPECT_THAT(TakeMessages(upper.get()), ElementsAre("stock 6999999 0", "down 17", "down 70", "up 70", "up 17"));
}
