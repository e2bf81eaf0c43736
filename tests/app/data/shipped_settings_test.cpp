#include <gtest/gtest.h>

#include <algorithm>

#include "app/data/column_settings.h"
#include "app/data/item_table.h"

namespace {

const std::filesystem::path kDefaults(QV_DEFAULTS_FOLDER);

}  // namespace

TEST(ShippedSettings, ListTheEightItemsWithTheNumbersThatTheFormulasRead) {
    std::string numbers;
    std::vector<std::string> names;
    for (const ItemTableRow& row : LoadItemTable(kDefaults)) {
        names.push_back(row.name);
        numbers += row.numberCell;
    }
    EXPECT_TRUE(std::ranges::equal(names, kItemNames));
    EXPECT_EQ(numbers, "[ 1 ][ 2 ][ 3 ][ 201 ][ 6 ][ 233 ][ 4 ][ 5 ]");
}

TEST(ShippedSettings, ChooseEveryFieldAndTheColumnsOfATextLine) {
    for (const std::string_view name : kItemNames) {
        const Item item = *FindItem(name);
        if (!HasColumnSettings(item)) continue;
        const std::vector<bool> all(FieldOfferOf(item).options.size(), true);
        EXPECT_EQ(LoadFieldChoice(kDefaults, item), (FieldChoice{item, {true, true, true, false, true}, all}));
    }
}
