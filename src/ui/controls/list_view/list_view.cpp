// The list view's life, its messages and its columns.
#include "ui/controls/list_view/list_view.h"

namespace {

constexpr LPARAM kRebuildRowsToo = 1;

}  // namespace

// The bars are members, so they must leave the host while the list can still paint.
Qv_ListView::~Qv_ListView() {
    Destroy();
}

Qv_ControlHandle Qv_ListView::Create(Qv_Parent parent, int x, int y, int width, int height,
                                     const Qv_ListViewOptions& options) {
    if (IsCreated()) return GetHandle();
    options_ = options;
    options_.gridLines = options.gridLines.value_or(IsReport() ? Qv_GridLines::Both : Qv_GridLines::None);
    options_.noHeader = options.noHeader || !IsReport();
    options_.checkBoxes = options.checkBoxes && IsReport();
    font_ = Qv_ControlFont(options.fontName, options.fontSize, options.fontStyle);
    format_ = Qv_StringFormat(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    format_.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    format_.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    return Qv_Control::Create(parent, Qv_MakeRectF(x, y, width, height), Qv_ControlKind::ListView,
                              {.visible = options.visible});
}

LRESULT Qv_ListView::HandleMessage(UINT code, WPARAM wParam, LPARAM lParam) {
    if (code == QVM_LV_UPDATE_SCROLL) scrollUpdatePosted_ = false;
    const Qv_Observer self(this);
    if (const LRESULT answer = OnMessage(code, wParam, lParam); answer != QV_NOT_HANDLED) return answer;
    if (!self && code != WM_DESTROY) return QV_NOT_HANDLED;

    const int x = Qv_LowWord(lParam);
    const int y = Qv_HighWord(lParam);
    switch (code) {
        case WM_CREATE: OnCreate(); break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_PAINT: RepaintRows(); break;
        case WM_KEYDOWN: OnKeyDown(wParam, lParam); break;
        case WM_MOUSEMOVE: OnPointerMove(x, y); break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: OnPress(x, y, code == WM_LBUTTONDOWN); break;
        case WM_LBUTTONUP: OnRelease(x, y, clickCallback_); break;
        case WM_RBUTTONUP: OnRelease(x, y, rightClickCallback_); break;
        case WM_MOUSEWHEEL: OnWheel(Qv_HighWord(wParam)); break;
        case QVE_FOCUS_GAINED:
        case QVE_FOCUS_LOST: RedrawRow(currentRow_); break;
        case QVE_MOUSE_LEAVE: EndHover(); break;
        case QVE_RESIZED: OnResized(); break;
        case QVE_ALPHA_CHANGED:
            horizontalBar_.SetAlpha(static_cast<int>(lParam));
            verticalBar_.SetAlpha(static_cast<int>(lParam));
            break;
        case QVE_BACKGROUND_REDRAWN:
            // Selected rows take their colour from the host's background.
            if (SingleSelect()) {
                RedrawRow(currentRow_);
            } else {
                RepaintRows();
            }
            break;
        case QVM_LV_ROW_CHANGED: OnRowChanged(static_cast<Qv_RowChange>(wParam), static_cast<int>(lParam)); break;
        case QVM_LV_ROWS_CLEARED: OnRowsCleared(); break;
        case QVM_LV_SCROLL_TO: ScrollTo(static_cast<int>(lParam)); break;
        case QVM_LV_UPDATE_SCROLL: UpdateVerticalBar(); break;
        case QVM_LV_REBUILD: OnRebuild(lParam == kRebuildRowsToo); break;
    }
    return QV_NOT_HANDLED;
}

LRESULT Qv_ListView::OnMessage(UINT, WPARAM, LPARAM) {
    return QV_NOT_HANDLED;
}

void Qv_ListView::OnCreate() {
    Layout();
    CreateScrollBars();
    RenderBackground();
    RenderHeader(true);
    CreateRowsCache();
    PlaceScrollBars();
}

// WM_PAINT follows.
void Qv_ListView::OnResized() {
    Layout();
    UpdateContentWidth(rowsArea_);
    RenderBackground();
    RenderHeader(true);
    CreateRowsCache();
    PlaceScrollBars();
    UpdateVerticalBar();
}

void Qv_ListView::OnDestroy() {
    backgroundCache_.reset();
    headerCache_.reset();
    rowsCache_.reset();
    rows_.clear();
    columns_.clear();
    selection_.clear();
    font_.Reset();
    format_.Delete();
    hover_ = {};
    currentRow_ = contentWidth_ = scrollX_ = scrollY_ = 0;
    scrollUpdatePosted_ = false;
}

void Qv_ListView::OnRebuild(bool rowsToo) {
    RenderHeader(false);
    if (!rowsToo) return Compose();
    CreateRowsCache();
    // The horizontal bar may have come or gone, and with it some of the rows' room.
    UpdateVerticalBar();
    RepaintRows();
}

void Qv_ListView::SetImageLists(const Qv_ListImageLists& lists) {
    headerImages_ = lists.header.value_or(headerImages_);
    rowImages_ = lists.rows.value_or(rowImages_);
    if (!IsCreated()) return;
    Layout();
    PlaceScrollBars();
    UpdateVerticalBar();
}

bool Qv_ListView::IsValidCell(std::optional<int> row, std::optional<int> column) const {
    const auto within = [](std::optional<int> index, int count) { return !index || (*index >= 1 && *index <= count); };
    return within(row, GetRowCount()) && within(column, GetColumnCount());
}

// Takes a copy, because the callback may replace itself or destroy the list.
void Qv_ListView::FireEvent(Qv_ListCallback callback, int row, bool checked) {
    if (callback) callback({GetParent(), *this, row, checked});
}

int Qv_ListView::InsertColumn(const Qv_ListColumnOptions& options) {
    const int end = GetColumnCount() + 1;
    const int column = options.position == 0 ? end : options.position;
    if (column < 1 || column > end) return 0;
    const auto alignment = columns_.empty() ? Gdiplus::StringAlignmentNear : options.alignment;
    columns_.insert(columns_.begin() + (column - 1),
                    {std::string(options.title), alignment, options.width, options.image});
    for (Qv_ListViewRow& row : rows_) {
        row.cells.Insert(column);
        row.cells.SetImage(column, 0);
    }
    UpdateContentWidth(viewport_);
    SendEvent(QVM_LV_REBUILD, 0, kRebuildRowsToo);
    return column;
}

bool Qv_ListView::DeleteColumn(int column) {
    if (!IsValidColumn(column)) return false;
    columns_.erase(columns_.begin() + (column - 1));
    for (Qv_ListViewRow& row : rows_) row.cells.Erase(column);
    UpdateContentWidth(viewport_);
    SendEvent(QVM_LV_REBUILD, 0, kRebuildRowsToo);
    return true;
}

std::string Qv_ListView::GetColumnTitle(int column) const {
    return IsValidColumn(column) ? columns_[column - 1].title : std::string();
}

void Qv_ListView::SetColumnTitle(int column, std::string_view title) {
    if (!IsValidColumn(column)) return;
    columns_[column - 1].title = title;
    SendEvent(QVM_LV_REBUILD);
}

int Qv_ListView::GetColumnWidth(int column) const {
    return IsValidColumn(column) ? columns_[column - 1].width : 0;
}

bool Qv_ListView::SetColumnWidth(int column, int width) {
    if (!IsValidColumn(column)) return false;
    columns_[column - 1].width = width;
    UpdateContentWidth(rowsArea_);
    PostEvent(QVM_LV_REBUILD, 0, kRebuildRowsToo);
    return true;
}

int Qv_ListView::GetColumnImage(int column) const {
    return IsValidColumn(column) ? columns_[column - 1].image : 0;
}

bool Qv_ListView::SetColumnImage(int column, int image) {
    if (!IsValidColumn(column)) return false;
    columns_[column - 1].image = image;
    SendEvent(QVM_LV_REBUILD);
    return true;
}
