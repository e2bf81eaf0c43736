#include "app/run_screen.h"

#include "ui/core/popup_window.h"

void RunScreen::StopAndClear() {
    stopRequested_ = true;
    ClearResultsAndCustomData();
    SetStartCaption("开 始");
}

int RunScreen::ComboSelection(Item item) const {
    const Qv_ComboBox* combo = window_.Items().Combo(item);
    return combo ? combo->CurSel() : 0;
}

void RunScreen::SetComboSelection(Item item, int selection) {
    if (Qv_ComboBox* combo = window_.Items().Combo(item)) combo->SetCurSel(selection);
}

void RunScreen::SetComboVisible(Item item, bool visible) {
    if (Qv_ComboBox* combo = window_.Items().Combo(item)) combo->SetVisible(visible);
}

void RunScreen::ClearResultsAndCustomData() {
    window_.Results().Clear();
    customData_.Clear();
}

void RunScreen::Pump() {
    // With the main window gone, the job would go on with empty lists.
    if (!Qv_PumpMessages()) actions_.exitProgram();
}

void RunScreen::Wait(std::chrono::milliseconds time) {
    using std::chrono::steady_clock;
    const auto end = steady_clock::now() + time;
    while (time.count() > 0) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(time.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        Pump();
        time = std::chrono::ceil<std::chrono::milliseconds>(end - steady_clock::now());
    }
}
