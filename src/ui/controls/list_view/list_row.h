// One row of a list view, kept small because a list may hold a hundred thousand. Columns are 1-based.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/color.h"

inline constexpr int kNoImage = -1;

enum class Qv_RowState : std::uint8_t { Normal = 0, Hover = 1, Selected = 4 };

// The texts and images of a row's cells. A cell that was never set is empty and has no image.
class Qv_ListCells {
public:
    // Valid until the cells next change.
    std::string_view Text(int column) const;
    void SetText(int column, std::string_view text);
    int Image(int column) const;
    void SetImage(int column, int image);

    // The cells from `column` on move to the right or to the left.
    void Insert(int column);
    void Erase(int column);

private:
    size_t Start(int column) const;
    size_t LengthAt(size_t start) const;

    std::string texts_;                         // each text after its length, all in one block
    std::unique_ptr<std::vector<int>> images_;  // most rows have none
};

struct Qv_ListViewRow {
    Qv_ListCells cells;
    LPARAM data = 0;
    int indent = 0;
    Qv_Argb textColor = 0;
    Qv_RowState state = Qv_RowState::Normal;
    bool checked = false;
};
