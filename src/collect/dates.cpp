#include "collect/dates.h"

#include <algorithm>
#include <ctime>

#include "collect/text.h"

namespace {

Date MakeDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

Date Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return MakeDate(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

std::string TwoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
    const std::vector<std::string_view> parts = SplitText(text, "-");
    if (parts.size() != 3 || !std::ranges::all_of(parts, IsAllDigits)) return std::nullopt;
    if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return std::nullopt;
    const auto number = [&](size_t index) { return std::stoi(std::string(parts[index])); };
    const Date date = MakeDate(number(0), number(1), number(2));
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string CompactDateText(Date date) {
    return std::to_string(int(date.year())) + TwoDigits(unsigned(date.month())) + TwoDigits(unsigned(date.day()));
}

std::string ChineseDateText(Date date) {
    return std::to_string(int(date.year())) + "年" + std::to_string(unsigned(date.month())) + "月" +
           std::to_string(unsigned(date.day())) + "日";
}

std::string DateOfTimestamp(std::string_view timestamp) {
    return TextBeforeFirst(ReplaceMany(timestamp, {{"-", ""}}, {.count = 4}), "T");
}

int WeekdayMondayFirst(std::optional<Date> date) {
    return static_cast<int>(std::chrono::weekday(date ? *date : Today()).iso_encoding());
}
