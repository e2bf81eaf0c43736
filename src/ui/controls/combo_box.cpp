#include "ui/controls/combo_box.h"

#include <algorithm>

#include "ui/controls/combo_drop_down.h"
#include "ui/controls/control_helpers.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/skins.h"
#include "ui/core/host.h"
#include "ui/core/image.h"
#include "ui/core/library.h"

namespace {

constexpr int kFrameAlpha = 244;
constexpr Qv_RectF kDownArrowCell = {0, 0, 15, 12};
constexpr Qv_RectF kUpArrowCell = {15, 0, 15, 12};

Qv_RectF EditRect(const Qv_RectF& box) {
    return Qv_AdjustedRect(box, 2, 4, -24, -8);
}

Qv_RectF ArrowRect(const Qv_RectF& canvas) {
    return Qv_TruncateRect({canvas.width - 22, (canvas.height - 22) / 2, 19, 22});
}

Qv_RectF TextRect(const Qv_RectF& canvas, float fontHeight) {
    return {4, (canvas.height - fontHeight - 3) / 2 + 3, canvas.width - 24, canvas.height - 8};
}

// Takes a copy, because a callback may replace itself or destroy the box that holds it.
template <typename... Arguments>
void Call(std::function<void(Arguments...)> callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

Qv_ComboBox::Qv_ComboBox() : edit_(std::make_unique<Qv_EditBox>()) {}

Qv_ComboBox::~Qv_ComboBox() {
    Destroy();
}

Qv_ControlHandle Qv_ComboBox::Create(Qv_Parent parent, int x, int y, int width, int height,
                                     Qv_ComboBoxOptions options) {
    if (IsCreated()) return GetHandle();
    options.itemData.resize(options.items.size());
    items_.clear();
    for (size_t i = 0; i < options.items.size(); ++i) AddItem(std::move(options.items[i]), options.itemData[i]);
    currentIndex_ = options.currentIndex;
    text_ = GetItemText(currentIndex_);
    textColor_ = options.textColor;
    editable_ = options.editable;
    dropped_ = false;
    // Wrapping would hide the whole last digit of a date that is one pixel too wide.
    format_ = Qv_StringFormat(Gdiplus::StringFormatFlagsLineLimit | Gdiplus::StringFormatFlagsNoWrap);
    format_.SetTrimming(Gdiplus::StringTrimmingNone);

    const Qv_ControlHandle handle = Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height),
                                                       Qv_ControlKind::ComboBox, {.visible = options.visible});
    if (handle && editable_) CreateEditBox();
    return handle;
}

void Qv_ComboBox::CreateEditBox() {
    // It is left visible, since it hides and shows with the box anyway.
    const RECT rect = Qv_RectFToRect(EditRect(Rect()));
    edit_->Create(this, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  {.text = text_, .textColor = textColor_, .backColor = 0, .border = Qv_BorderStyle::None});
    edit_->SetChangeCallback([this](Qv_EditBox&) {
        PullEditText();
        Call(onEditChange_);
    });
    for (const UINT code : {QVE_MOUSE_LEAVE, QVE_FOCUS_LOST}) {
        edit_->BindEvent(code, [this](const Qv_Event&) { RefreshLook(); });
    }
}

void Qv_ComboBox::PullEditText() {
    text_ = edit_->Text();
}

void Qv_ComboBox::SetText(std::string text) {
    if (text == text_) return;
    text_ = text;
    if (editable_) {
        edit_->SetText(text);
    } else {
        Redraw();
    }
}

void Qv_ComboBox::SetCurSel(int index) {
    if (!IsValidIndex(index)) return;
    currentIndex_ = index;
    SetText(GetItemText(index));
}

void Qv_ComboBox::SetTextColor(Qv_Argb color) {
    textColor_ = color;
    if (editable_) {
        edit_->SetTextColor(color);
    } else {
        Redraw();
    }
}

void Qv_ComboBox::AddItem(std::string text, int data) {
    items_.push_back({std::move(text), data});
}

void Qv_ComboBox::InsertItem(int index, std::string text, int data) {
    if (index >= 1 && index <= GetCount() + 1) items_.insert(items_.begin() + (index - 1), {std::move(text), data});
}

bool Qv_ComboBox::DeleteItem(int index) {
    if (!IsValidIndex(index)) return false;
    items_.erase(items_.begin() + (index - 1));
    if (index == currentIndex_) {
        currentIndex_ = std::max(index - 1, 1);
        SetText(GetItemText(currentIndex_));
    }
    return true;
}

void Qv_ComboBox::Clear() {
    items_.clear();
    text_.clear();
}

bool Qv_ComboBox::SetItemText(int index, std::string text) {
    if (!IsValidIndex(index)) return false;
    items_[index - 1].text = text;
    if (index == currentIndex_) SetText(std::move(text));
    return true;
}

std::string Qv_ComboBox::GetItemText(int index) const {
    return IsValidIndex(index) ? items_[index - 1].text : std::string();
}

bool Qv_ComboBox::SetItemData(int index, int data) {
    if (!IsValidIndex(index)) return false;
    items_[index - 1].data = data;
    return true;
}

int Qv_ComboBox::GetItemData(int index) const {
    return IsValidIndex(index) ? items_[index - 1].data : 0;
}

void Qv_ComboBox::SetReadOnly(Qv_EditMode mode) {
    if (editable_) edit_->SetInputMode(mode);
}

Qv_EditMode Qv_ComboBox::ReadOnly() const {
    return editable_ ? edit_->InputMode() : Qv_EditMode::Normal;
}

Qv_ControlHandle Qv_ComboBox::GetEditHandle() const {
    return edit_->GetHandle();
}

bool Qv_ComboBox::IsOwnEditBox(LPARAM control) const {
    return edit_->IsCreated() && static_cast<Qv_ControlHandle>(control) == edit_->GetHandle();
}

LRESULT Qv_ComboBox::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    switch (code) {
        case WM_DESTROY:
            Clear();
            format_.Delete();
            break;
        case WM_PAINT: Paint(Look::Normal); break;
        case QVE_MOUSE_ENTER: Paint(Look::Highlighted); break;
        case QVE_MOUSE_LEAVE:
            if (IsOwnEditBox(lParam)) return 0;
            Paint(Look::Normal);
            break;
        case WM_LBUTTONDOWN: DropDown(); break;
        case WM_KEYDOWN:
            if (wParam != VK_SPACE && wParam != VK_RETURN) break;
            DropDown();
            return 0;
        case QVE_FOCUS_GAINED:
            if (editable_) {
                Host()->SetFocus(edit_.get());
            } else {
                Paint(Look::Highlighted);
            }
            break;
        case QVE_FOCUS_LOST: Paint(IsOwnEditBox(lParam) ? Look::Highlighted : Look::Normal); break;
        case QVE_QUERY_FOCUS:
            if (editable_ && edit_->HasFocus()) return 1;
            break;
        case QVE_RESIZED:
            if (editable_) edit_->SetRect(EditRect(Rect()));
            break;
        case QVE_ALPHA_CHANGED:
            if (editable_) edit_->SetAlpha(static_cast<int>(lParam));
            break;
    }
    return QV_NOT_HANDLED;
}

void Qv_ComboBox::OnDisabledChanged() {
    if (editable_) edit_->SetDisabled(Disabled());
}

void Qv_ComboBox::DropDown() {
    if (dropped_) return;
    const Qv_Observer<Qv_ComboBox> alive(this);
    dropped_ = true;
    Paint(Look::Highlighted);
    Call(onDropDown_);
    if (!alive) return;

    std::vector<std::string> texts;
    for (const Item& item : items_) texts.push_back(item.text);
    const int picked = Qv_RunComboDropDown(GetHostWindow(), Rect(), texts, text_);
    if (alive) Call(onCloseUp_);
    // Items may have gone while the list was open.
    if (alive && IsValidIndex(picked)) ApplyPick(picked);
    if (!alive) return;
    dropped_ = false;
    Paint(Look::Highlighted);
}

void Qv_ComboBox::ApplyPick(int index) {
    const Qv_Observer<Qv_ComboBox> alive(this);
    currentIndex_ = index;
    text_ = GetItemText(index);
    Paint();  // the callback may take long
    Call(onSelChange_, index);
    if (alive && editable_) edit_->SetText(std::string(text_), true);
}

void Qv_ComboBox::RefreshLook() {
    if (IsCreated() && Host()->Hovered() != this) Paint(Look::Normal);
}

void Qv_ComboBox::Paint(std::optional<Look> look) {
    look_ = dropped_ ? Look::Highlighted : look.value_or(look_);
    const Qv_PaintContext paint(*this);
    if (!paint) return;
    Gdiplus::Graphics& graphics = paint.Graphics();
    Qv_DrawComboFrame(graphics, paint.Rect(), look_ == Look::Highlighted, kFrameAlpha);
    const Qv_BitmapPtr arrow = Qv_CloneBitmapArea(Qv_ComboArrow(), dropped_ ? kUpArrowCell : kDownArrowCell);
    Qv_DrawImageNatural(graphics, arrow.get(), ArrowRect(paint.Rect()), true);
    if (editable_) return;
    Qv_DrawTextEffect(graphics, TextRect(paint.Rect(), Qv_GetFontHeight(graphics, Qv_DefaultFont())),
                      Qv_AnsiToWide(text_), Qv_DefaultFont(), textColor_, format_.GetHandle());
}
