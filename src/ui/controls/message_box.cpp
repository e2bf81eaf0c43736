#include "ui/controls/message_box.h"

#include <algorithm>
#include <memory>

#include "ui/controls/glow_button.h"
#include "ui/controls/label.h"
#include "ui/controls/popup_hook.h"
#include "ui/controls/skins.h"
#include "ui/core/host.h"
#include "ui/core/popup_window.h"

namespace {

constexpr float kBoxWidth = 320;
constexpr float kBoxHeight = 150;
constexpr Qv_RectF kTextRect = {30, 43, 260, 50};
constexpr Qv_RectF kTextRectBesideIcon = {85, 43, 200, 50};
constexpr Qv_RectF kIconRect = {30, 40, 40, 40};

// A text below this height is a single line, which sits a little lower.
constexpr float kTwoLinesHeight = 30;
constexpr float kSingleLineTop = 47;

constexpr int kButtonWidth = 70;
constexpr int kPlainButtonHeight = 24;
constexpr int kGlowButtonHeight = 26;
constexpr int kButtonPitch = 75;
constexpr int kButtonRowHeight = 35;
constexpr int kButtonMargin = 8;
constexpr int kButtonMarginAfterResize = 10;

constexpr COLORREF kFallbackColor = RGB(0, 136, 255);
constexpr int kFallbackAlpha = 210;

struct Choice {
    std::string_view caption;
    Qv_MessageBoxResult result;
};

// The rightmost button first.
std::vector<Choice> ChoicesOfSet(Qv_MessageBoxButtons buttons) {
    using enum Qv_MessageBoxResult;
    constexpr Choice kOk = {"确认", Ok};
    constexpr Choice kCancel = {"取消", Cancel};
    constexpr Choice kRetry = {"重试", Retry};
    constexpr Choice kYes = {"是(&Y)", Yes};
    constexpr Choice kNo = {"否(&N)", No};
    switch (buttons) {
        case Qv_MessageBoxButtons::OkCancel: return {kCancel, kOk};
        case Qv_MessageBoxButtons::AbortRetryIgnore: return {{"忽略", Ignore}, kRetry, {"放弃", Abort}};
        case Qv_MessageBoxButtons::YesNoCancel: return {kCancel, kNo, kYes};
        case Qv_MessageBoxButtons::YesNo: return {kNo, kYes};
        case Qv_MessageBoxButtons::RetryCancel: return {kCancel, kRetry};
        default: return {kOk};
    }
}

std::vector<Choice> Choices(const Qv_MessageBoxOptions& options) {
    std::vector<Choice> choices = ChoicesOfSet(options.buttons);
    if (options.buttonTexts.empty()) return choices;
    choices.resize(std::min(choices.size(), options.buttonTexts.size()));
    for (size_t i = 0; i < choices.size(); ++i) choices[i].caption = options.buttonTexts[i];
    return choices;
}

// In screen coordinates.
Qv_RectF AreaToCenterIn(HWND owner, bool centerOnOwner) {
    RECT ownerRect;
    if (centerOnOwner && IsWindow(owner) && GetWindowRect(owner, &ownerRect)) return Qv_RectToRectF(ownerRect);
    const Qv_WorkArea work = Qv_GetWorkArea();
    return Qv_MakeRectF(work.left, work.top, work.width, work.height);
}

Qv_AttachOptions AttachOptionsFor(const Qv_MessageBoxLook& look) {
    const std::optional<bool> blurByDefault = look.layeredAlpha ? std::optional(Qv_OsMajorVersion() > 5) : std::nullopt;
    return {.backgroundImage = look.backgroundImage,
            .backgroundColor = look.backgroundColor,
            .layeredAlpha = look.layeredAlpha,
            .imageMode = look.imageMode,
            .frameStyle = look.frameStyle,
            .sizable = false,
            .fadeEdges = look.fadeEdges,
            .blur = look.blur ? look.blur : blurByDefault,
            .nineGridCentre = look.nineGridCentre};
}

Qv_AttachOptions AttachOptionsLike(HWND owner) {
    const Qv_Host* host = Qv_HostFromWindow(owner);
    if (!host) return {.backgroundColor = kFallbackColor, .layeredAlpha = kFallbackAlpha};
    return {.layeredAlpha = host->LayeredAlpha(),
            .imageMode = host->ImageMode(),
            .frameStyle = host->FrameStyle() == Qv_FrameStyle::None ? Qv_FrameStyle::Rounded : host->FrameStyle(),
            .fadeIn = host->FadeIn(),
            .sizable = false,
            .blur = host->Blur(),
            .nineGridCentre = host->NineGridCentre(),
            .skinSource = owner};
}

int BadgeIndex(Qv_MessageBoxIcon icon) {
    switch (icon) {
        case Qv_MessageBoxIcon::Warning: return 1;
        case Qv_MessageBoxIcon::Question: return 2;
        case Qv_MessageBoxIcon::Information: return 3;
        case Qv_MessageBoxIcon::Success: return 4;
        default: return 0;
    }
}

Qv_BitmapPtr UpsideDown(Gdiplus::Bitmap* bitmap) {
    Qv_BitmapPtr copy = Qv_CloneBitmapArea(bitmap, Qv_MakeRectF(0, 0, Qv_ImageWidth(bitmap), Qv_ImageHeight(bitmap)));
    if (copy) copy->RotateFlip(Gdiplus::RotateNoneFlipY);
    return copy;
}

void Qv_PaintMessageBox(HWND window, Gdiplus::Graphics& graphics, int width, int height) {
    const auto drawBand = [&](int top, int bandHeight, Gdiplus::Bitmap* skin, int skinTop, int skinHeight) {
        Qv_DrawImagePart(graphics, skin, Qv_MakeRectF(7, top, width - 14, bandHeight),
                         Qv_MakeRectF(0, skinTop, 1, skinHeight));
    };
    Gdiplus::Bitmap* const skin = Qv_MessageBoxSkin();
    drawBand(7, 96, skin, 0, 96);
    // The end of the band above, mirrored. Drawing with a negative height would leave a seam between the two.
    drawBand(103, height - 145, UpsideDown(skin).get(), Qv_ImageHeight(skin) - 97, 21);
    drawBand(height - 42, 35, skin, 129, 31);

    const auto icon = static_cast<Qv_MessageBoxIcon>(Qv_GetWindowNumber(window, kMessageBoxIconProperty));
    if (icon == Qv_MessageBoxIcon::None) return;
    const Qv_RectF badge = {kIconRect.width * static_cast<float>(BadgeIndex(icon)), 0, kIconRect.width,
                            kIconRect.height};
    Qv_DrawImagePart(graphics, Qv_MessageBoxIcons(), kIconRect, badge);
}

// One showing of the box, from creating its window to destroying it.
class MessageBoxWindow {
public:
    MessageBoxWindow(HWND owner, const Qv_MessageBoxOptions& options)
        : owner_(owner), options_(options), area_(AreaToCenterIn(owner, options.centerOnOwner)) {}

    Qv_MessageBoxResult Run(std::string text) {
        if (!Open()) return result_;
        // LF alone breaks the line, and some fonts would draw the CR as a box.
        std::erase(text, '\r');
        const RECT textRect = Qv_RectFToRect(FitToText(Qv_AnsiToWide(text)));
        CreateButtons();
        label_.Create(host_.Window(), textRect.left, textRect.top, textRect.right - textRect.left,
                      textRect.bottom - textRect.top, text, {.wordWrap = true});
        if (options_.onCreated) options_.onCreated(host_.Window(), Width(), Height());
        ShowUntilClosed();
        return result_;
    }

private:
    struct Answer {
        std::unique_ptr<Qv_Button> button;
        Qv_MessageBoxResult result;
    };

    int Left() const { return static_cast<int>(area_.x + (area_.width - width_) / 2); }
    int Top() const { return static_cast<int>(area_.y + (area_.height - height_) / 2); }
    int Width() const { return static_cast<int>(width_); }
    int Height() const { return static_cast<int>(height_); }

    bool Open() {
        const HWND window = Qv_CreatePopupWindow(
            {.owner = owner_, .title = options_.title, .x = Left(), .y = Top(), .width = Width(), .height = Height()});
        if (!window) return false;
        Qv_SetPopupKind(window, Qv_PopupKind::MessageBox);
        Qv_SetWindowNumber(window, kMessageBoxIconProperty, static_cast<UINT_PTR>(options_.icon));

        Qv_AttachOptions attach = options_.look ? AttachOptionsFor(*options_.look) : AttachOptionsLike(owner_);
        attach.captionFlags = options_.captionFlags;
        host_.SetBackgroundPainter(Qv_PaintMessageBox);
        if (!host_.Attach(window, attach)) return false;
        host_.SetMessageHook([this](HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
            closing_ |= message == WM_CLOSE;
            return Qv_PopupEventHook(box, message, wParam, lParam);
        });
        host_.SetSizeHandler([this](HWND, int width, int height) { LayoutButtons(width, height); });
        host_.SetClickHandler([this](const Qv_InputEvent& event) { OnClick(event); });
        return true;
    }

    // Grows the window around a text that needs more room, and returns the text's rectangle.
    Qv_RectF FitToText(std::wstring_view text) {
        Qv_RectF rect = options_.icon == Qv_MessageBoxIcon::None ? kTextRect : kTextRectBesideIcon;
        const Qv_RectF size = Qv_MeasureString(host_.BackGraphics(), text, Qv_DefaultFont()).value_or(Qv_RectF{});
        if (size.width > rect.width) {
            width_ = size.width + (kBoxWidth - rect.width);
            rect.width = size.width + 10;
        }
        if (size.height > rect.height) {
            height_ = size.height + (kBoxHeight - rect.height);
            rect.height = size.height + 5;
        }
        if (size.height < kTwoLinesHeight) rect.y = kSingleLineTop;
        MoveWindow(host_.Window(), Left(), Top(), Width(), Height(), FALSE);
        return rect;
    }

    void CreateButtons() {
        int x = Width() - kButtonMargin;
        for (const Choice& choice : Choices(options_)) {
            x -= kButtonPitch;
            auto button = options_.glow ? std::make_unique<Qv_GlowButton>() : std::make_unique<Qv_Button>();
            button->Create(host_.Window(), x, Height() - kButtonRowHeight, kButtonWidth,
                           options_.glow ? kGlowButtonHeight : kPlainButtonHeight, choice.caption, {.visible = false});
            if (!options_.glow) button->SetOffsetY(-1);
            button->SetVisible(true);
            answers_.push_back({std::move(button), choice.result});
        }
        const bool exists = options_.focusedButton >= 1 && options_.focusedButton <= std::ssize(answers_);
        host_.SetFocus(answers_[exists ? options_.focusedButton - 1 : 0].button.get());
    }

    void LayoutButtons(int width, int height) {
        if (options_.glow) return;
        int x = width - kButtonMarginAfterResize;
        for (const Answer& answer : answers_) {
            x -= kButtonPitch;
            answer.button->Move(x, height - kButtonRowHeight, std::nullopt, std::nullopt, false);
        }
    }

    // A button that the caller added closes the box too, but is no answer.
    void OnClick(const Qv_InputEvent& event) {
        if (closing_) return;
        if (event.kind != Qv_ControlKind::Button && event.kind != Qv_ControlKind::GlowButton) return;
        for (const Answer& answer : answers_) {
            if (answer.button.get() == event.control) result_ = answer.result;
        }
        PostMessageW(event.window, WM_CLOSE, 0, 0);
    }

    void ShowUntilClosed() {
        if (options_.beep && options_.icon != Qv_MessageBoxIcon::None) MessageBeep(static_cast<UINT>(options_.icon));
        host_.SetCloseAnimation(options_.closeAnimation);
        host_.Show(options_.showAnimation);
        const HWND window = host_.Window();
        if (!window) return;
        SetForegroundWindow(window);
        Qv_MakeTopmost(window);
        Qv_RunModalLoop(window);
        // The loop also ends when the program quits, and the window must not outlive its host.
        if (host_.Window()) DestroyWindow(window);
    }

    const HWND owner_;
    const Qv_MessageBoxOptions& options_;
    const Qv_RectF area_;
    float width_ = kBoxWidth;
    float height_ = kBoxHeight;
    Qv_MessageBoxResult result_ = Qv_MessageBoxResult::Cancel;
    bool closing_ = false;  // keys still arrive during the close animation, too late to be an answer
    Qv_Host host_;
    Qv_Label label_;
    std::vector<Answer> answers_;  // the rightmost button first
};

}  // namespace

Qv_MessageBoxResult Qv_MessageBox(HWND owner, std::string_view text, const Qv_MessageBoxOptions& options) {
    return MessageBoxWindow(owner, options).Run(std::string(text));
}
