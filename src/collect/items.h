// The eight data items, and the files in the program folder that describe them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The value is the item's row in the item list and its line in the item table.
enum class Item {
    MainBusiness = 1,
    ConceptThemes,
    MainForceCost,
    Holders,
    ProfitGap,
    Forecast,
    EarningsPreview,
    ShareholderCount,
};

inline constexpr std::array<std::string_view, 8> kItemNames = {"主营业务", "概念题材", "主控成本", "流通股东",
                                                               "利润断层", "盈利预测", "业绩预告", "股东户数"};

inline constexpr std::string_view kItemTableFileName = "数据号.txt";
inline constexpr std::string_view kSettingsFileName = "sc.ini";

constexpr int ItemRow(Item item) {
    return static_cast<int>(item);
}

constexpr std::string_view ItemName(Item item) {
    return kItemNames[ItemRow(item) - 1];
}

constexpr std::optional<Item> FindItem(std::string_view name) {
    for (size_t index = 0; index < kItemNames.size(); ++index) {
        if (kItemNames[index] == name) return static_cast<Item>(index + 1);
    }
    return std::nullopt;
}

// The user chooses these items' columns, fields and data number. The other three have fixed ones.
constexpr bool HasColumnSettings(Item item) {
    return item != Item::Holders && item != Item::ProfitGap && item != Item::Forecast;
}
