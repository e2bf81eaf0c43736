// Where the text, the caret and the scroll bars are, and scrolling.
#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/gbk.h"
#include "ui/controls/control_helpers.h"
#include "ui/controls/edit_box/edit_box.h"

namespace {

constexpr int kMargin = 2;
constexpr float kSingleLinePadding = 3;
constexpr int kWheelLines = 3;
// After scrolling back, the caret stands this part of the width inside the left edge.
constexpr float kScrollBackDivisor = 5;

int Whole(float value) {
    return static_cast<int>(value);
}

// Brings a point into the nearest row of a laid-out line, at half the row's height. `rows` come from a region, which
// merges neighbours of equal width.
POINT SnapToRow(POINT point, const std::vector<Qv_RectF>& rows, float fontHeight) {
    if (rows.empty() || fontHeight <= 0) return point;
    const auto y = static_cast<float>(point.y);
    const auto found = std::ranges::find_if(rows, [y](const Qv_RectF& row) { return y < row.Bottom(); });
    const Qv_RectF& block = found == rows.end() ? rows.back() : *found;

    const float count = std::max(1.0f, std::round(block.height / fontHeight));
    const float pitch = block.height / count;
    const float index = std::clamp(std::floor((y - block.y) / pitch), 0.0f, count - 1);
    // Only the last row may be left by its right edge: beyond any other the next row begins.
    const bool isLastRow = &block == &rows.back() && index == count - 1;
    const LONG right = Whole(block.Right()) - (isLastRow ? 0 : 1);
    return {std::max<LONG>(std::min(point.x, right), Whole(block.x)), Whole(block.y + (index + 0.5f) * pitch)};
}

}  // namespace

Qv_RectF Qv_EditBox::CaretRect() const {
    const Qv_RectF layout = LineLayout(caret_.line);
    Qv_RectF box = {layout.x, layout.y, 1, 0};
    if (const int before = caret_.column * buffer_.GetDisplayScale() - 1; before >= 0) {
        const std::wstring text = GbkToWide(buffer_.GetDisplayedText(caret_.line));
        box = Qv_MeasureCharBox(CanvasGraphics(), text, Font(), format_.GetHandle(), before, layout).value_or(box);
    }
    const POINT origin = TextOrigin();
    const auto height = static_cast<float>(buffer_.GetLineHeight() + (multiLine_ ? 1 : 0));
    return Qv_AdjustedRect({box.x + std::trunc(box.width), box.y, 1, height}, origin.x, origin.y - kCaretOverhang);
}

Qv_TextPosition Qv_EditBox::HitTest(int x, int y) const {
    const POINT origin = TextOrigin();
    const POINT point = {std::max(x - Left() - origin.x, -offset_.x), y - Top() - origin.y};
    const int line = LineFromY(point.y);
    const std::string text = buffer_.GetDisplayedText(line);
    if (text.empty()) return {line, 0};

    Gdiplus::Graphics& graphics = CanvasGraphics();
    const Qv_RectF layout = LineLayout(line);
    const std::wstring wide = GbkToWide(text);
    Gdiplus::Region shape;
    if (!Qv_MeasureCharRange(graphics, wide, Font(), format_.GetHandle(), 0, static_cast<int>(wide.size()), layout,
                             &shape)) {
        return {line, 0};
    }
    const POINT snapped = SnapToRow(point, Qv_GetRegionRects(shape), Qv_GetFontHeight(graphics, Font()));
    const int column = Qv_FindCharAtX(graphics, text, Font(), format_.GetHandle(), layout, snapped.x, snapped.y).column;
    return {line, std::min(column / buffer_.GetDisplayScale(), EndOfLine(line).column)};
}

bool Qv_EditBox::HasBar(Qv_EditScrollFlags bar) const {
    return scrollFlags_ == bar || scrollFlags_ == Qv_EditScrollFlags::Both;
}

void Qv_EditBox::CreateScrollBars() {
    verticalBar_.Create(this, 0, 0, 0, 0,
                        {.orientation = Qv_Orientation::Vertical, .visible = HasBar(Qv_EditScrollFlags::Vertical)});
    verticalBar_.SetChangeCallback([this](int position) { OnVScroll(position); });
    horizontalBar_.Create(
        this, 0, 0, 0, 0,
        {.orientation = Qv_Orientation::Horizontal, .visible = HasBar(Qv_EditScrollFlags::Horizontal)});
    horizontalBar_.SetChangeCallback([this](int position) { OnHScroll(position); });
    for (Qv_ScrollBar* bar : {&verticalBar_, &horizontalBar_}) {
        bar->SetTransitionInterval(0);
        // The box keeps the focus, and with it its selection and the wheel.
        bar->SetFocusable(false);
    }
}

// What the margin leaves of the canvas; a single line is centred in it.
Qv_RectF Qv_EditBox::InnerRect() const {
    const int width = Width() - 2 * kMargin;
    const int height = Height() - 2 * kMargin;
    if (multiLine_) return Qv_MakeRectF(kMargin, kMargin, width, height);
    const int lineHeight = Whole(Qv_GetFontHeight(CanvasGraphics(), Font()) + kSingleLinePadding);
    return Qv_MakeRectF(kMargin, kMargin + (height - lineHeight) / 2, width, lineHeight);
}

// Shares the box out between the text and the bars.
void Qv_EditBox::Arrange() {
    const bool vertical = HasBar(Qv_EditScrollFlags::Vertical);
    const bool horizontal = HasBar(Qv_EditScrollFlags::Horizontal);
    textRect_ = Qv_AdjustedRect(InnerRect(), 0, 1, vertical ? -kScrollBarThickness : 0,
                                (multiLine_ ? -1 : 0) - (horizontal ? kScrollBarThickness : 0));

    const RECT text = Qv_RectFToRect(Qv_AdjustedRect(textRect_, Left(), Top()));
    if (vertical) verticalBar_.Move(text.right, text.top, kScrollBarThickness, text.bottom - text.top, false);
    if (horizontal) horizontalBar_.Move(text.left, text.bottom, text.right - text.left, kScrollBarThickness, false);
    LayOutText();
}

void Qv_EditBox::LayOutText() {
    buffer_.Layout(CanvasGraphics(), textRect_, Font(), format_.GetHandle(), scrollFlags_);
    // A bar repaints whenever it is given a range.
    const auto setRange = [](Qv_ScrollBar& bar, int maximum) {
        if (bar.Maximum() != maximum) bar.SetMaximum(maximum);
    };
    if (HasBar(Qv_EditScrollFlags::Vertical)) {
        setRange(verticalBar_, MaxScroll().y);
        verticalBar_.SetArrowStep(buffer_.GetLineHeight());
    }
    if (HasBar(Qv_EditScrollFlags::Horizontal)) setRange(horizontalBar_, MaxScroll().x);
    ScrollTo(offset_);
}

// The text-local rectangle in which a line is drawn and measured. It has room to spare, or rounding could wrap or cut
// a line that just fits.
Qv_RectF Qv_EditBox::LineLayout(int line) const {
    Qv_RectF layout = Qv_AdjustedRect(buffer_.GetLineRect(line), 0, 0, buffer_.GetCharWidth(), buffer_.GetLineHeight());
    if (Wraps()) layout.width = textRect_.width;
    return layout;
}

// The line nearest to a text-local y. The border between two lines belongs to the upper one.
int Qv_EditBox::LineFromY(int y) const {
    const auto lines = std::views::iota(1, buffer_.GetLineCount());
    const auto isAbove = [&](int line) { return buffer_.GetLineRect(line).Bottom() < static_cast<float>(y); };
    return 1 + static_cast<int>(std::ranges::partition_point(lines, isAbove) - lines.begin());
}

// Where the text-local origin lies on the canvas.
POINT Qv_EditBox::TextOrigin() const {
    return {Whole(textRect_.x) + offset_.x, Whole(textRect_.y) + offset_.y};
}

POINT Qv_EditBox::MaxScroll() const {
    return {std::max(buffer_.GetMaxLineWidth() - Whole(textRect_.width), 0),
            std::max(buffer_.GetTextHeight() - Whole(textRect_.height), 0)};
}

// Keeps within the text and moves the bars along; the caller paints.
void Qv_EditBox::ScrollTo(POINT offset) {
    const POINT range = MaxScroll();
    offset_ = {std::clamp<LONG>(offset.x, -range.x, 0), std::clamp<LONG>(offset.y, -range.y, 0)};
    if (HasBar(Qv_EditScrollFlags::Horizontal)) horizontalBar_.SetPosition(-offset_.x);
    if (HasBar(Qv_EditScrollFlags::Vertical)) verticalBar_.SetPosition(-offset_.y);
}

void Qv_EditBox::ScrollToBottom() {
    ScrollTo({offset_.x, -MaxScroll().y});
}

// Downwards it goes by one line and `extraDown` only, which sets the pace of a drag below the box.
void Qv_EditBox::ScrollCaretIntoView(int extraDown) {
    const Qv_RectF caret = CaretRect();
    const Qv_RectF view = Qv_AdjustedRect(textRect_, 0, -kCaretOverhang);
    Qv_PointF offset = {static_cast<float>(offset_.x), static_cast<float>(offset_.y)};
    if (caret.y < view.y) offset.y += caret.height - caret.y;
    if (caret.Bottom() > view.Bottom()) offset.y -= caret.height + static_cast<float>(extraDown);
    if (caret.x >= view.Right()) offset.x -= caret.x - view.width;
    if (caret.x < view.x) offset.x += view.x - caret.x + view.width / kScrollBackDivisor;
    ScrollTo({Whole(offset.x), Whole(offset.y)});
}

void Qv_EditBox::OnWheel(int delta) {
    if (!multiLine_ || MaxScroll().y < 1) return;
    const int step = kWheelLines * buffer_.GetLineHeight();
    ScrollTo({offset_.x, offset_.y + (delta > 0 ? step : -step)});
    Paint();
}

void Qv_EditBox::OnVScroll(int position) {
    offset_.y = -position;
    Paint();
}

void Qv_EditBox::OnHScroll(int position) {
    offset_.x = -position;
    Paint();
}
