// What the jobs read from sc.ini and from the item table. Each reads the file anew.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "collect/items.h"

// The section [Provider]. A host is "name" or "name:port".
struct ProviderSettings {
    std::string dataHost;
    std::string quoteHost;
    std::string dataCenterHost;
    std::string profileHost;
    std::string reportHost;
    std::string quoteToken;
    std::string listToken;
};

ProviderSettings ReadProviderSettings(const std::filesystem::path& folder);

// Lines without their data number could never be found again, so only items that export it reach extern_user.txt.
bool ExportsDataNumber(const std::filesystem::path& folder, Item item);

// One for each row of the item list: blank lines do not count. None when the file is missing or cannot be read.
std::vector<std::string> ReadItemTableLines(const std::filesystem::path& folder);

// The number on the item's line; nothing when the line is missing or the number is not all digits.
std::optional<std::string> ReadDataNumber(const std::filesystem::path& folder, Item item);
