// Replaces one item's lines in TDX's extern_user.txt, a file that also holds other data of the user's.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>

inline constexpr std::string_view kExternDataFileName = "extern_user.txt";

// Which stored lines an update removes.
struct PurgeRule {
    std::set<std::string, std::less<>> dataNumbers;
    // Stock code and data number of lines that stay all the same, because their download failed.
    std::set<std::pair<std::string, std::string>> spared;
};

// The other lines stay byte for byte and in order.
std::string PurgeLines(std::string_view stored, const PurgeRule& rule);

// Purges the file and appends `lines` in one step. On any failure it stays as it was.
[[nodiscard]] bool UpdateExternData(const std::filesystem::path& folder, const PurgeRule& rule, std::string_view lines);
