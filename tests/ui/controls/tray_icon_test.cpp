#include "ui/controls/tray_icon.h"

#include "support/ui/host_fixture.h"

namespace {

using TrayIconTest = HostTest;

TEST_F(TrayIconTest, ComesAndGoesWithTheWindowsSmallIcon) {
    const HICON icon = LoadIconW(nullptr, IDI_WARNING);
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    Qv_TrayIcon tray;
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(tray.Remove());
        EXPECT_TRUE(tray.Add(window, "提示"));
        EXPECT_EQ(tray.Data().hIcon, icon);
        EXPECT_STREQ(tray.Data().szTip, L"提示");
        EXPECT_TRUE(tray.Remove());
    }
}

TEST_F(TrayIconTest, CutsALongTipBetweenCharacters) {
    Qv_TrayIcon tray;
    tray.Add(window, std::string(200, 'a'));
    EXPECT_EQ(tray.Data().szTip, std::wstring(127, L'a'));
    tray.Remove();
    tray.Add(window, std::string(124, 'a') + "通达信");
    EXPECT_EQ(tray.Data().szTip, std::wstring(124, L'a') + L"通");
    tray.Remove();
}

}  // namespace
