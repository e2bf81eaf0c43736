#include "collect/settings.h"

#include "base/file.h"
#include "base/ini_file.h"
#include "collect/text.h"

namespace {

IniFile ReadSettings(const std::filesystem::path& folder) {
    return IniFile::Load(folder / kSettingsFileName).value_or(IniFile());
}

}  // namespace

ProviderSettings ReadProviderSettings(const std::filesystem::path& folder) {
    const IniFile settings = ReadSettings(folder);
    const auto value = [&](std::string_view key) { return settings.Value("Provider", key); };
    return {.dataHost = value("DataHost"),
            .quoteHost = value("QuoteHost"),
            .dataCenterHost = value("DataCenterHost"),
            .profileHost = value("ProfileHost"),
            .reportHost = value("ReportHost"),
            .quoteToken = value("QuoteToken"),
            .listToken = value("ListToken")};
}

bool ExportsDataNumber(const std::filesystem::path& folder, Item item) {
    return ReadSettings(folder).Value(ItemName(item), "数据号") == "真";
}

std::vector<std::string> ReadItemTableLines(const std::filesystem::path& folder) {
    const FileContent table = ReadWholeFile(folder / PathFromGbk(kItemTableFileName));
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(table.bytes)) {
        if (!TrimBlanks(line).empty()) lines.emplace_back(line);
    }
    return lines;
}

std::optional<std::string> ReadDataNumber(const std::filesystem::path& folder, Item item) {
    const std::vector<std::string> lines = ReadItemTableLines(folder);
    if (std::ssize(lines) < ItemRow(item)) return std::nullopt;
    const std::string number(TrimBlanks(TextAfterLast(lines[ItemRow(item) - 1], "|")));
    return IsAllDigits(number) ? std::optional(number) : std::nullopt;
}
