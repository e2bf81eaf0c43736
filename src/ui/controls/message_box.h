// The modal message box: a text, an icon and up to three buttons in a window of its own that grows to fit the text.
// Buttons are counted from the right, starting at 1.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/host_options.h"

enum class Qv_MessageBoxButtons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5,
};

enum class Qv_MessageBoxResult { Ok = 0, Cancel = 1, Abort = 2, Retry = 3, Ignore = 4, Yes = 5, No = 6 };

// Each is also the sound that MessageBeep plays. Any other value shows the error badge.
enum class Qv_MessageBoxIcon { None = 0, Error = 16, Question = 32, Warning = 48, Information = 64, Success = 128 };

// These mean what they do in Qv_AttachOptions.
struct Qv_MessageBoxLook {
    Qv_ImageBytes backgroundImage;
    COLORREF backgroundColor = QV_NO_COLOR;
    std::optional<int> layeredAlpha;
    Qv_ImageMode imageMode = Qv_ImageMode::Natural;
    Qv_FrameStyle frameStyle = Qv_FrameStyle::Square;
    bool fadeEdges = true;
    std::optional<bool> blur;  // by default for a layered box, from Windows Vista on
    RECT nineGridCentre = {};
};

struct Qv_MessageBoxOptions {
    Qv_MessageBoxButtons buttons = Qv_MessageBoxButtons::Ok;
    std::string title = "提示：";
    Qv_MessageBoxIcon icon = Qv_MessageBoxIcon::None;
    // Runs when the box is laid out and not yet shown.
    std::function<void(HWND window, int width, int height)> onCreated;
    bool beep = true;
    bool centerOnOwner = false;  // else in the work area
    Qv_CaptionFlags captionFlags = Qv_CaptionFlags::Title | Qv_CaptionFlags::Close;
    // One button for each, in place of the set's captions. Those beyond the set's last button are left out.
    std::vector<std::string> buttonTexts;
    int focusedButton = 1;                  // a position without a button counts as 1
    std::optional<Qv_MessageBoxLook> look;  // by default that of the owner's host
    Qv_ShowAnimation showAnimation = Qv_ShowAnimation::None;
    Qv_CloseAnimation closeAnimation = Qv_CloseAnimation::None;
    bool glow = false;  // glow buttons instead of plain ones
};

// Returns when the box has closed, with Cancel unless a button closed it. Meanwhile the program's other windows get no
// keyboard or mouse input. `owner` may be null; CR LF in `text` starts a new line.
Qv_MessageBoxResult Qv_MessageBox(HWND owner, std::string_view text, const Qv_MessageBoxOptions& options = {});
