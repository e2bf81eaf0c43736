#include "ui/controls/skins.h"

#include <map>
#include <string_view>

#include "base/resources.h"
#include "ui/core/image.h"

namespace {

Gdiplus::Bitmap* SharedImage(std::string_view name) {
    // Never freed: GDI+ may be gone by the time static objects are destroyed.
    static std::map<std::string_view, Gdiplus::Bitmap*> loaded;
    Gdiplus::Bitmap*& image = loaded[name];
    if (!image) image = Qv_LoadImageFromBytes(Resource(name), name.ends_with(".pngbody")).release();
    return image;
}

}  // namespace

Gdiplus::Bitmap* Qv_CheckGlyph() {
    return SharedImage("images/check_glyph.pngbody");
}

Gdiplus::Bitmap* Qv_GlowButtonSkin() {
    return SharedImage("images/glow_button.png");
}

Gdiplus::Bitmap* Qv_ComboSkin() {
    return SharedImage("images/combo_skin.png");
}

Gdiplus::Bitmap* Qv_ComboArrow() {
    return SharedImage("images/combo_arrow.png");
}

Gdiplus::Bitmap* Qv_MenuCheckImage() {
    return SharedImage("images/menu_check.png");
}

Gdiplus::Bitmap* Qv_MessageBoxSkin() {
    return SharedImage("images/message_box_skin.png");
}

Gdiplus::Bitmap* Qv_MessageBoxIcons() {
    return SharedImage("images/message_box_icons.png");
}
