// The main window's list of data items, with a combo box over the last cell of each of the first seven rows.
// Rows count from 1.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "app/data/item_table.h"
#include "app/windows/row_images.h"
#include "collect/items.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/image_box.h"

class ItemPanel {
public:
    void Create(HWND window, std::function<void(Item)> showFormula, std::function<void()> rightClick);

    void AppendRows(std::span<const ItemTableRow> rows);
    std::vector<ItemTableRow> Rows() const;
    int RowCount() const { return list_.GetRowCount(); }
    // Empty for a row that is not there.
    ItemTableRow Row(int row) const;
    void SetNumberCell(int row, std::string_view cell);
    void SetState(int row, std::string_view state);
    void Highlight(int row) { list_.SetRowTextColor(row, Qv_ArgbFromRgb(kWhite)); }

    bool Ticked(int row) const { return list_.GetCheck(row); }
    void SetTicked(int row, bool ticked) { list_.SetCheck(row, ticked); }
    void SetAllTicked(bool ticked);
    int CurrentRow() const { return list_.CurrentRow(); }
    void Select(int row) { list_.SetCurrentRow(row); }

    // Null for the last item, which has none.
    Qv_ComboBox* Combo(Item item);

private:
    void CreateCombos(HWND window, const std::function<void(Item)>& showFormula);

    RowImages rowImages_{17};
    Qv_ListView list_;
    std::array<Qv_ImageBox, 3> edges_;
    std::array<Qv_ComboBox, 7> combos_;
    Qv_ImageBox header_;
};
