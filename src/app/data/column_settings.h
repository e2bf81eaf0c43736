// The columns and theme fields that the user chose for an item, and their section of sc.ini in the program folder.
// Only items for which HasColumnSettings holds have any. All texts are GBK.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/data/file_status.h"
#include "collect/items.h"

// The five data columns in their fixed order: 编号, 股票代码, 数据号, 日期, 主题.
inline constexpr size_t kDataColumnCount = 5;
using ColumnTicks = std::array<bool, kDataColumnCount>;

// What the field-choice window offers for an item.
struct FieldOffer {
    std::string_view codeKey;               // the key that holds the ticked options' numbers
    std::vector<std::string_view> options;  // the rows of the field list
    bool dateBoxEnabled = false;
};

FieldOffer FieldOfferOf(Item item);

// It names its item, so that it can be saved to no other item's section.
struct FieldChoice {
    Item item = Item::MainBusiness;
    ColumnTicks columns = {};
    std::vector<bool> options;  // one for each option of the item's offer

    bool operator==(const FieldChoice&) const = default;
};

// Nothing is ticked where the file, the section or a key is missing.
FieldChoice LoadFieldChoice(const std::filesystem::path& folder, Item item);

// Keeps the rest of the file, and leaves a file that cannot be read alone. With no option ticked, the options saved
// before stay.
FileStatus SaveFieldChoice(const std::filesystem::path& folder, const FieldChoice& choice);

// The titles of the five data columns, which are also their keys in sc.ini.
std::string_view DataColumnTitle(size_t index);
