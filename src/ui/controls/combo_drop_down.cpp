#include "ui/controls/combo_drop_down.h"

#include <algorithm>

#include "ui/controls/list_view/list_view.h"
#include "ui/controls/popup_hook.h"
#include "ui/controls/skins.h"
#include "ui/core/host.h"
#include "ui/core/image.h"

namespace {

constexpr int kRowHeight = 19;  // whatever the font, so that a short list never has to scroll
constexpr int kFrameHeight = 6;
constexpr int kMaxHeight = 130;
constexpr int kRoomBesideColumn = 10;
constexpr int kBackgroundAlpha = 111;

constexpr Qv_RectF kNormalSkinCell = {0, 0, 20, 26};
constexpr Qv_RectF kHighlightedSkinCell = {20, 0, 20, 26};
constexpr Qv_RectF kSkinCenter = {5, 5, 10, 16};

void CreateList(Qv_ListView& list, HWND window, SIZE size) {
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr Qv_Argb kHighlight = Qv_ArgbFromRgb(RGB(0, 96, 192), 190);
    list.Create(window, 1, 1, size.cx - 2, size.cy - 2,
                {.noHeader = true,
                 .gridLines = Qv_GridLines::None,
                 .hoverTextColor = Qv_ArgbFromRgb(kWhite),
                 .selectedTextColor = Qv_ArgbFromRgb(kWhite),
                 .hoverBackColor = kHighlight,
                 .selectedBackColor = kHighlight,
                 .backColor = Qv_ArgbFromRgb(kWhite, 0),
                 .rowHeight = kRowHeight,
                 .border = Qv_BorderStyle::None});
    list.SetHoverSelect(true);
    list.InsertColumn({.width = size.cx - kRoomBesideColumn});
}

void FillList(Qv_ListView& list, std::span<const std::string> texts, std::string_view currentText) {
    for (const std::string& text : texts) list.InsertRow({.text = text});
    if (const int row = currentText.empty() ? 0 : list.FindText(currentText)) {
        list.SetCurrentRow(row);
        list.EnsureVisible(row);
    }
}

}  // namespace

int Qv_RunComboDropDown(HWND owner, const Qv_RectF& box, std::span<const std::string> texts,
                        std::string_view currentText) {
    RECT ownerRect = {};
    GetWindowRect(owner, &ownerRect);
    const RECT place =
        Qv_PlaceComboDropDown({ownerRect.left, ownerRect.top}, box, static_cast<int>(texts.size()), Qv_GetWorkArea());
    const SIZE size = {place.right - place.left, place.bottom - place.top};
    const HWND window =
        Qv_CreateTransientWindow(Qv_PopupKind::DropDown, owner, "Qv_Window_Combox", {place.left, place.top}, size);
    if (!window) return 0;

    int picked = 0;
    Qv_Host host;
    host.SetBackgroundPainter(Qv_PaintComboDropDown);
    Qv_AttachTransientHost(host, window, kBackgroundAlpha);
    Qv_ListView list;
    {
        const Qv_GatherScope oneFrame(host);
        CreateList(list, window, size);
        FillList(list, texts, currentText);
    }
    list.SetClickCallback([&picked, window](const Qv_ListEvent& event) {
        picked = event.row;
        PostMessageW(window, WM_CLOSE, 0, 0);
    });

    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    host.SetFocus(&list);
    Qv_RunUntilClosed(host);
    return picked;
}

RECT Qv_PlaceComboDropDown(POINT ownerOrigin, const Qv_RectF& box, int itemCount, const Qv_WorkArea& workArea) {
    const int height = itemCount == 0 ? kMaxHeight : std::min(kFrameHeight + kRowHeight * itemCount, kMaxHeight);
    RECT anchor = Qv_RectFToRect(Qv_TruncateRect(box));
    OffsetRect(&anchor, ownerOrigin.x, ownerOrigin.y);
    const LONG top = anchor.bottom + height > workArea.Bottom() ? anchor.top - height : anchor.bottom;
    return {anchor.left, top, anchor.right, top + height};
}

void Qv_DrawComboFrame(Gdiplus::Graphics& graphics, const Qv_RectF& rect, bool highlighted, int alpha) {
    const Qv_BitmapPtr cell = Qv_CloneBitmapArea(Qv_ComboSkin(), highlighted ? kHighlightedSkinCell : kNormalSkinCell);
    Qv_DrawImageNineGrid(graphics, cell.get(), rect, kSkinCenter, alpha);
}

void Qv_PaintComboDropDown(HWND, Gdiplus::Graphics& graphics, int width, int height) {
    graphics.Clear(Qv_Argb{0});
    Qv_DrawComboFrame(graphics, Qv_MakeRectF(0, 0, width, height), true);
}
