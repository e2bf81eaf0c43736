// The item table, 数据号.txt in the program folder: one line "name|number" for each row of the item list.
// All texts are GBK.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/file_status.h"

// A row as the item list shows it.
struct ItemTableRow {
    std::string name;
    std::string numberCell;  // "[ 1 ]" or "[201]"

    bool operator==(const ItemTableRow&) const = default;
};

// No rows when the file is missing or cannot be read.
std::vector<ItemTableRow> LoadItemTable(const std::filesystem::path& folder);

// Replaces the file in one step. Without rows it is left alone: it may only have been unreadable at start-up.
FileStatus SaveItemTable(const std::filesystem::path& folder, std::span<const ItemTableRow> rows);

// The number that the set-number dialog shows as its hint; empty for a cell without blanks, such as "[201]".
std::string DataNumberHint(std::string_view numberCell);

// The item's number cell once `typed` is confirmed. Nothing when the item's number is fixed or the text is not all
// digits.
std::optional<std::string> ChangedNumberCell(std::string_view itemName, std::string_view typed);
