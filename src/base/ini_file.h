// An INI file in GBK. Windows' own profile functions would read it in the system's code page instead.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Section and key names match without regard to case, and the first of two equal names counts.
class IniFile {
public:
    explicit IniFile(std::string_view text = {});

    // A missing file is an empty one. A file that cannot be read gives nothing, so that it is not written over.
    [[nodiscard]] static std::optional<IniFile> Load(const std::filesystem::path& path);
    [[nodiscard]] bool Save(const std::filesystem::path& path) const;

    // Without surrounding blanks or quotes; empty for a missing key.
    std::string Value(std::string_view section, std::string_view key) const;

    // Every other line, comments included, is kept.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Place {
        bool hasSection = false;
        bool hasKey = false;
        size_t line = 0;  // the key's line, or where a new key of the section goes
    };
    Place Locate(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};
