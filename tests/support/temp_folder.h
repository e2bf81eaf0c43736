// A folder that lives as long as a test. Its name has a blank and Chinese characters, as users' folders do.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File names and contents are GBK.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const;

    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;
    void SetReadOnly(std::string_view name) const;

private:
    std::filesystem::path path_;
};
