#include "ui/controls/controls.h"

#include "ui/controls/caption_button.h"
#include "ui/controls/edit_box/edit_menu.h"
#include "ui/controls/image_box.h"
#include "ui/controls/label.h"
#include "ui/core/library.h"

namespace {

// Makes a control and has `create`, one of its class's creation methods, place it on the window.
template <typename Control, typename... Parameters, typename... Arguments>
std::unique_ptr<Qv_Control> Make(Qv_ControlHandle (Control::*create)(Qv_Parent, int, int, int, int, Parameters...),
                                 HWND window, const Qv_RectF& rect, const Arguments&... arguments) {
    auto control = std::make_unique<Control>();
    const RECT edges = Qv_RectFToRect(rect);
    (*control.*create)(window, edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top, arguments...);
    return control;
}

std::unique_ptr<Qv_Control> CreateCaptionIcon(HWND window, const Qv_RectF& rect, HICON icon) {
    auto box = Make(&Qv_ImageBox::CreateFromIcon, window, rect, icon, Qv_ImageBoxOptions{});
    box->SetFocusable(false);
    return box;
}

std::unique_ptr<Qv_Control> CreateCaptionTitle(HWND window, const Qv_RectF& rect, const std::string& text) {
    return Make(&Qv_Label::Create, window, rect, text,
                Qv_LabelOptions{.textColor = Qv_ArgbFromRgb(RGB(255, 255, 255), 250),
                                .autoContrast = true,
                                .trimming = Gdiplus::StringTrimmingEllipsisCharacter,
                                .textEffect = Qv_TextEffect::Halo});
}

void SetCaptionTitle(Qv_Control& title, std::wstring_view text) {
    static_cast<Qv_Label&>(title).SetTextBytes(text);
}

std::unique_ptr<Qv_Control> CreateCaptionButton(HWND window, const Qv_RectF& rect, Qv_CaptionKind kind) {
    return Make(&Qv_CaptionButton::Create, window, rect, kind, true);
}

}  // namespace

Qv_Controls::Qv_Controls() {
    Qv_InitLibrary({.createCaptionIcon = CreateCaptionIcon,
                    .createCaptionTitle = CreateCaptionTitle,
                    .setCaptionTitle = SetCaptionTitle,
                    .createCaptionButton = CreateCaptionButton,
                    .fillEditMenu = Qv_FillEditMenu});
}
