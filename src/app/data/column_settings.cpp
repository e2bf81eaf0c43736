#include "app/data/column_settings.h"

#include <charconv>
#include <string>

#include "base/gbk.h"
#include "base/ini_file.h"
#include "collect/data_line.h"

namespace {

constexpr std::string_view kTicked = "真";
constexpr std::string_view kUnticked = "假";

std::filesystem::path SettingsPath(const std::filesystem::path& folder) {
    return folder / PathFromGbk(kSettingsFileName);
}

// 0 for a text that starts with no number.
size_t OptionNumber(std::string_view text) {
    text = TrimBlanks(text);
    size_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string TickedOptionNumbers(const std::vector<bool>& options) {
    std::string numbers;
    for (size_t index = 0; index < options.size(); ++index) {
        if (options[index]) numbers.append(numbers.empty() ? "" : ",").append(std::to_string(index + 1));
    }
    return numbers;
}

}  // namespace

FieldOffer FieldOfferOf(Item item) {
    switch (item) {
        case Item::MainBusiness: return {"ZYYW", {"默认"}};
        case Item::ConceptThemes: return {"GNTC", {"默认"}};
        case Item::MainForceCost:
            return {"ZKCB", {"行业综合评分", "机构参与度", "控盘能力", "1日成本", "20日成本", "60日成本"}};
        case Item::Holders: return {"ltgd"};
        case Item::ProfitGap: return {"LRDC"};
        case Item::Forecast: return {"YLYC"};
        case Item::EarningsPreview:
            return {"YJYG", {"预计净利润(元)", "业绩变动幅度", "上年同期净利润(元)", "预告类型"}, true};
        case Item::ShareholderCount:
            return {"GDHS",
                    {"股东户数(本次)", "股东户数(上次)", "股东户数(增减)", "股东户数(增减比例%)", "区间涨跌幅(%)",
                     "截止日期(本次)", "截止日期(上次)", "户均持股市值(万)", "户均持股数量(万)", "总市值(亿)",
                     "总股本(亿)"},
                    true};
    }
    return {};
}

FieldChoice LoadFieldChoice(const std::filesystem::path& folder, Item item) {
    const IniFile settings = IniFile::Load(SettingsPath(folder)).value_or(IniFile());
    const FieldOffer offer = FieldOfferOf(item);

    FieldChoice choice{.item = item, .options = std::vector<bool>(offer.options.size())};
    for (size_t index = 0; index < kDataColumnCount; ++index) {
        choice.columns[index] = settings.Value(ItemName(item), DataColumnTitle(index)) == kTicked;
    }
    const std::string numbers = settings.Value(ItemName(item), offer.codeKey);
    for (const std::string_view piece : SplitText(numbers, ",")) {
        const size_t number = OptionNumber(piece);
        if (number >= 1 && number <= choice.options.size()) choice.options[number - 1] = true;
    }
    return choice;
}

FileStatus SaveFieldChoice(const std::filesystem::path& folder, const FieldChoice& choice) {
    auto settings = IniFile::Load(SettingsPath(folder));
    if (!settings) return FileStatus::CannotRead;
    const std::string before = settings->Text();

    const std::string_view section = ItemName(choice.item);
    if (const std::string numbers = TickedOptionNumbers(choice.options); !numbers.empty()) {
        settings->SetValue(section, FieldOfferOf(choice.item).codeKey, numbers);
    }
    for (size_t index = 0; index < kDataColumnCount; ++index) {
        settings->SetValue(section, DataColumnTitle(index), choice.columns[index] ? kTicked : kUnticked);
    }

    // Every run confirms the saved choice again, which needs no write.
    return settings->Text() == before || settings->Save(SettingsPath(folder)) ? FileStatus::Ok
                                                                              : FileStatus::CannotWrite;
}

std::string_view DataColumnTitle(size_t index) {
    return SplitText(kAllExportColumns, "|")[index];
}
