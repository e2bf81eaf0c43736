#include "app/windows/look.h"

#include "base/resources.h"
#include "ui/controls/message_box.h"

Qv_AttachOptions GreyLook(Qv_CaptionFlags caption) {
    return {.backgroundColor = kWindowGrey,
            .captionFlags = caption,
            .layeredAlpha = 255,
            .sizable = false,
            .fadeEdges = false,
            .blur = false};
}

Qv_AttachOptions PictureLook(std::string_view picture, Qv_CaptionFlags caption, std::optional<int> layeredAlpha) {
    Qv_AttachOptions look = GreyLook(caption);
    look.backgroundImage = Picture(picture);
    look.backgroundColor = RGB(1, 0, 0);
    look.layeredAlpha = layeredAlpha;
    return look;
}

Qv_ImageBytes Picture(std::string_view name) {
    return Resource(std::string("images/").append(name));
}

void CreateGreyButton(Qv_Button& button, HWND window, int x, int y, int width, int height, std::string_view caption,
                      std::function<void()> onClick) {
    button.Create(window, x, y, width, height, caption, {.textColor = Qv_ArgbFromRgb(kWindowGrey)});
    BindClick(button, std::move(onClick));
}

void BindClick(Qv_Control& control, std::function<void()> onClick) {
    control.BindEvent(QVE_CLICK, [onClick = std::move(onClick)](const Qv_Event&) { onClick(); });
}

void EmboldenIfItFits(Qv_Label& label, int room) {
    label.SetFontStyle(Gdiplus::FontStyleBold);
    const auto bounds = Qv_MeasureString(label.CanvasGraphics(), label.TextBytes(), label.Font());
    if (bounds && bounds->width > static_cast<float>(room)) label.SetFontStyle(Gdiplus::FontStyleRegular);
}

void ShowPrompt(HWND owner, std::string_view text) {
    const Qv_MessageBoxLook look = {.backgroundImage = Picture("prompt_background.jpg"),
                                    .backgroundColor = RGB(2, 0, 0),
                                    .layeredAlpha = 230,
                                    .frameStyle = Qv_FrameStyle::Rounded};
    Qv_MessageBox(owner, text,
                  {.icon = Qv_MessageBoxIcon::Information,
                   .look = look,
                   .showAnimation = Qv_ShowAnimation::Zoom,
                   .closeAnimation = Qv_CloseAnimation::SwellAndShrink,
                   .glow = true});
}
