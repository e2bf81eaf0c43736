// Calendar dates in provider texts.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using Date = std::chrono::year_month_day;

// Reads YYYY-MM-DD; nothing for any other text or for a day that does not exist.
std::optional<Date> ParseDate(std::string_view text);

// 20200331
std::string CompactDateText(Date date);

// 2020年3月31日
std::string ChineseDateText(Date date);

// "2020-03-31T00:00:00" becomes 20200331; a text without "T" becomes empty.
std::string DateOfTimestamp(std::string_view timestamp);

// 1 for Monday to 7 for Sunday; without a date, today's.
int WeekdayMondayFirst(std::optional<Date> date = {});
