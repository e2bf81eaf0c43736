// Reading whole files, and replacing them so that no failure can leave half a file.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A file that is not there may be started afresh; one that cannot be read must be left alone.
enum class ReadStatus { Ok, Missing, Failed };

struct FileContent {
    ReadStatus status = ReadStatus::Failed;
    std::string bytes;  // empty unless the status is Ok
};

[[nodiscard]] FileContent ReadWholeFile(const std::filesystem::path& path);

// Writes the pieces to a temporary file beside `path`, flushes it and renames it over. On any failure, a read-only
// file included, the old file stays as it was. Another program's replacement of the same file waits for this one.
[[nodiscard]] bool ReplaceWholeFile(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces);

// Replaces the file, as above, with what `edit` makes of its bytes (none when it is missing). No other program
// replaces it in between, so that two copies updating it at once lose nothing of each other's. A file that cannot be
// read is left alone.
[[nodiscard]] bool UpdateWholeFile(const std::filesystem::path& path,
                                   const std::function<std::string(const std::string&)>& edit);

[[nodiscard]] inline bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceWholeFile(path, {bytes});
}

// Always the same name, so that what a killed process left behind goes with the next replacement.
inline std::filesystem::path TemporaryPathFor(std::filesystem::path path) {
    return path += ".qvtmp";
}
