#include "collect/extern_data.h"

#include <algorithm>

#include "base/file.h"
#include "base/gbk.h"

namespace {

constexpr size_t kStockCodeLength = 6;

struct LineKey {
    std::string_view code;
    std::string_view dataNumber;
};

std::string_view TakeCell(std::string_view& rest) {
    const std::string_view cell = rest.substr(0, SearchText(rest, "|"));
    rest.remove_prefix(std::min(cell.size() + 1, rest.size()));
    return cell;
}

// A line is market|code|number|..., but the user can have left the market or the code out of the export.
LineKey KeyOf(std::string_view line) {
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::string_view first = TakeCell(line);
    const std::string_view second = TakeCell(line);
    const std::string_view third = TakeCell(line);
    const bool lacksMarket = first.size() == kStockCodeLength && IsAllDigits(first);
    // Other markets have shorter codes, but their market numbers have two digits.
    const bool lacksCode = first.size() <= 1 && second.size() < kStockCodeLength && IsAllDigits(second);
    // A line with all five cells lacks nothing, whatever its code looks like.
    const bool lacksColumn = (lacksMarket || lacksCode) && SearchText(line, "|") == std::string_view::npos;
    if (!lacksColumn) return {second, third};
    return {lacksMarket ? first : std::string_view(), second};
}

bool IsPurged(std::string_view line, const PurgeRule& rule) {
    const LineKey key = KeyOf(line);
    return rule.dataNumbers.contains(key.dataNumber) &&
           !rule.spared.contains({std::string(key.code), std::string(key.dataNumber)});
}

}  // namespace

std::string PurgeLines(std::string_view stored, const PurgeRule& rule) {
    std::string kept;
    kept.reserve(stored.size());
    while (!stored.empty()) {
        const std::string_view line = stored.substr(0, std::min(stored.find('\n'), stored.size() - 1) + 1);
        if (!IsPurged(line, rule)) kept += line;
        stored.remove_prefix(line.size());
    }
    return kept;
}

bool UpdateExternData(const std::filesystem::path& folder, const PurgeRule& rule, std::string_view lines) {
    return UpdateWholeFile(folder / kExternDataFileName, [&](const std::string& stored) {
        std::string updated = PurgeLines(stored, rule);
        // A bare LF ends a line as well, and a lone CR does not, as in the purge.
        if (!updated.empty() && !updated.ends_with('\n')) updated += "\r\n";
        updated += lines;
        return updated;
    });
}
