#include "app/data/item_table.h"

#include "base/file.h"
#include "base/gbk.h"
#include "collect/items.h"
#include "collect/settings.h"
#include "collect/text.h"

namespace {

constexpr size_t kShortestUnpaddedNumber = 3;

std::string PaddedCell(std::string_view number) {
    return std::string("[ ").append(number).append(" ]");
}

std::string NumberCell(std::string_view number) {
    // The padding of an empty number must not grow with every save and load.
    if (TrimBlanks(number).empty()) return PaddedCell({});
    return number.size() < kShortestUnpaddedNumber ? PaddedCell(number) : std::string("[").append(number).append("]");
}

// The shareholder count has column settings too, but its number changes only in the file.
bool HasEditableNumber(Item item) {
    return HasColumnSettings(item) && item != Item::ShareholderCount;
}

}  // namespace

std::vector<ItemTableRow> LoadItemTable(const std::filesystem::path& folder) {
    std::vector<ItemTableRow> rows;
    for (const std::string& line : ReadItemTableLines(folder)) {
        const auto pieces = SplitText(line, "|");
        rows.push_back({std::string(pieces[0]), NumberCell(pieces.size() > 1 ? pieces[1] : "")});
    }
    return rows;
}

FileStatus SaveItemTable(const std::filesystem::path& folder, std::span<const ItemTableRow> rows) {
    if (rows.empty()) return FileStatus::Ok;
    std::string text;
    for (const ItemTableRow& row : rows) text += row.name + "|" + TextBetween(row.numberCell, "[", "]") + "\r\n";

    // A table that is already right is no failure, even when it is read-only.
    const auto path = folder / PathFromGbk(kItemTableFileName);
    return ReadWholeFile(path).bytes == text || ReplaceWholeFile(path, text) ? FileStatus::Ok : FileStatus::CannotWrite;
}

std::string DataNumberHint(std::string_view numberCell) {
    return TextBetween(numberCell, "[ ", " ]");
}

std::optional<std::string> ChangedNumberCell(std::string_view itemName, std::string_view typed) {
    const auto item = FindItem(itemName);
    if (!item || !HasEditableNumber(*item) || !IsAllDigits(typed)) return std::nullopt;
    return PaddedCell(typed);
}
