// Creation, properties, message dispatch and the changes to the text.
#include "ui/controls/edit_box/edit_box.h"

#include <imm.h>

#include <algorithm>

#include "base/gbk.h"
#include "ui/controls/control_helpers.h"

namespace {

Qv_StringFormat CreateFormat(bool wraps) {
    Qv_StringFormat format(Gdiplus::StringFormatFlagsNoFontFallback | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                           Gdiplus::StringFormatFlagsNoClip | (wraps ? Gdiplus::StringFormatFlagsLineLimit : 0));
    format.SetTrimming(Gdiplus::StringTrimmingNone);
    return format;
}

// Keeps whole line breaks in a multi-line box, and no other control code, a tab or DEL no more than the rest. The
// bytes can be judged one by one: no second byte of a character is a control code.
std::string InsertableText(std::string_view text, bool multiLine) {
    std::string kept;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(kLineBreak)) {
            if (!multiLine) break;
            kept += kLineBreak;
        } else if (static_cast<unsigned char>(text[at]) >= ' ' && text[at] != '\x7F') {
            kept += text[at];
        }
    }
    return kept;
}

POINT PointOf(LPARAM lParam) {
    return {Qv_LowWord(lParam), Qv_HighWord(lParam)};
}

}  // namespace

Qv_EditBox::~Qv_EditBox() {
    Destroy();
}

Qv_ControlHandle Qv_EditBox::Create(Qv_Parent parent, int x, int y, int width, int height,
                                    const Qv_EditBoxOptions& options) {
    if (IsCreated()) return GetHandle();
    font_ = Qv_ControlFont(options.fontName, options.fontSize, options.fontStyle);
    textColor_ = options.textColor;
    backColor_ = options.backColor;
    border_ = options.border;
    mode_ = options.mode;
    mask_ = options.mask;
    multiLine_ = options.multiLine;
    scrollFlags_ = multiLine_ ? options.scrollFlags : Qv_EditScrollFlags::None;
    format_ = CreateFormat(Wraps());
    buffer_.SetText(options.text, multiLine_, mode_, mask_);
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::EditBox,
                              {.visible = options.visible, .cursor = LoadCursorW(nullptr, IDC_IBEAM)});
}

LRESULT Qv_EditBox::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    if (const LRESULT answer = MessageHook(code, wParam, lParam); answer != QV_NOT_HANDLED) return answer;
    switch (code) {
        case WM_CREATE: OnCreate(); break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_SETTEXT: OnSetText(reinterpret_cast<const char*>(wParam), lParam == 1); break;
        case WM_GETTEXT: return reinterpret_cast<LRESULT>(buffer_.GetTextData());
        case WM_KEYDOWN: return HandleKey(wParam);
        case WM_COMMAND: return HandleCommand(wParam);
        case WM_CHAR: OnChar(wParam); break;
        case WM_IME_COMPOSITION:
            if (lParam & GCS_RESULTSTR) OnImeResult();
            break;
        case WM_TIMER: DrawCaret(!caretShown_); break;
        case WM_LBUTTONDOWN: OnPress(wParam == QV_DOUBLE_CLICK_WPARAM, PointOf(lParam)); break;
        case WM_MOUSEMOVE:
            if (wParam == GetHandle()) OnDrag(PointOf(lParam));
            break;
        case WM_LBUTTONUP: ShowCaret(); break;
        case WM_RBUTTONUP: ShowContextMenu(); break;
        case WM_MOUSEWHEEL: OnWheel(Qv_HighWord(wParam)); break;
        case QVE_FOCUS_GAINED: OnFocusGained(); break;
        case QVE_FOCUS_LOST: OnFocusLost(); break;
        case QVE_RESIZED:
            Arrange();
            Paint();
            break;
        case QVE_ALPHA_CHANGED:
            if (HasBar(Qv_EditScrollFlags::Vertical)) verticalBar_.SetAlpha(static_cast<int>(lParam));
            if (HasBar(Qv_EditScrollFlags::Horizontal)) horizontalBar_.SetAlpha(static_cast<int>(lParam));
            break;
    }
    return QV_NOT_HANDLED;
}

void Qv_EditBox::SetText(const std::string& text, bool caretToEnd) {
    SendEvent(WM_SETTEXT, reinterpret_cast<WPARAM>(text.c_str()), caretToEnd);
}

void Qv_EditBox::SetTextColor(Qv_Argb color) {
    textColor_ = color;
    Paint();
}

void Qv_EditBox::SetBackColor(Qv_Argb color) {
    backColor_ = color;
    Paint();
}

void Qv_EditBox::SetInputMode(Qv_EditMode mode) {
    const bool wasPassword = IsPassword();
    mode_ = mode;
    if (receivingInput_) SwitchIme(mode_ == Qv_EditMode::Normal);
    if (!IsCreated() || IsPassword() == wasPassword) return;
    buffer_.SetText(buffer_.GetText(), multiLine_, mode_, mask_);
    anchor_ = caret_;
    LayOutText();
    Refresh();
}

std::string Qv_EditBox::GetSelectedText() const {
    return buffer_.GetTextBetween(ByteOffset(anchor_), ByteOffset(caret_));
}

int Qv_EditBox::ByteOffset(Qv_TextPosition position) const {
    return buffer_.GetLineStart(position.line) +
           Qv_ColumnToByteCount(buffer_.GetLineText(position.line), position.column);
}

void Qv_EditBox::InsertText(std::string_view text) {
    const std::string inserted = InsertableText(text, multiLine_);
    if (!IsCreated() || IsReadOnly() || inserted.empty()) return;

    EraseSelection();
    const int start = ByteOffset(caret_);
    buffer_.InsertAt(start, inserted, multiLine_);
    const int end = start + static_cast<int>(inserted.size());
    caret_.line += static_cast<int>(std::ranges::count(inserted, '\n'));
    caret_.column = Qv_WideLength(buffer_.GetLineText(caret_.line, end - buffer_.GetLineStart(caret_.line)));
    anchor_ = caret_;

    LayOutText();
    if (caret_.line == buffer_.GetLineCount()) ScrollToBottom();
    const Qv_RectF layout = {0, 0, Wraps() ? textRect_.width : 0, 0};
    const auto bounds = Qv_MeasureString(CanvasGraphics(), GbkToWide(inserted), Font(), format_.GetHandle(), layout);
    ScrollCaretIntoView(bounds ? static_cast<int>(bounds->height) : buffer_.GetLineHeight());
    Refresh();
    FireChange();
}

bool Qv_EditBox::DeleteSelection(bool quiet) {
    if (IsReadOnly() || !HasSelection()) return false;
    EraseSelection();
    LayOutText();
    ScrollCaretIntoView();
    Refresh();
    if (!quiet) FireChange();
    return true;
}

void Qv_EditBox::OnCreate() {
    if (multiLine_) CreateScrollBars();
    Arrange();
    Paint();
}

void Qv_EditBox::OnDestroy() {
    ReleaseInput();
    buffer_ = {};
    format_.Delete();
    font_.Reset();
    anchor_ = caret_ = {};
    offset_ = {};
}

void Qv_EditBox::OnSetText(const char* text, bool caretToEnd) {
    buffer_.SetText(text ? text : "", multiLine_, mode_, mask_);
    anchor_ = caret_ = caretToEnd ? EndOfText() : Qv_TextPosition{};
    offset_ = {};
    LayOutText();
    if (caretToEnd) {
        ScrollToBottom();
        ScrollCaretIntoView();
    }
    Refresh();
    FireChange();
}

void Qv_EditBox::EraseSelection() {
    buffer_.DeleteRange(ByteOffset(anchor_), ByteOffset(caret_), multiLine_);
    anchor_ = caret_ = std::min(anchor_, caret_);
}

void Qv_EditBox::FireChange() {
    // A copy, since the callback may replace itself.
    if (const ChangeCallback callback = changeCallback_) callback(*this);
}

Qv_TextPosition Qv_EditBox::EndOfLine(int line) const {
    return {line, Qv_WideLength(buffer_.GetLineText(line))};
}

Qv_TextPosition Qv_EditBox::PositionBefore(Qv_TextPosition position) const {
    if (position.column > 0) return {position.line, position.column - 1};
    return position.line > 1 ? EndOfLine(position.line - 1) : position;
}

Qv_TextPosition Qv_EditBox::PositionAfter(Qv_TextPosition position) const {
    if (position < EndOfLine(position.line)) return {position.line, position.column + 1};
    return position.line < buffer_.GetLineCount() ? Qv_TextPosition{position.line + 1, 0} : position;
}
