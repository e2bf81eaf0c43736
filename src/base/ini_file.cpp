/*
 * Keeps an INI file as its lines and edits them in place. Value and SetValue both find their line
 * through Locate, which scans afresh each time, so there is no index to keep in step. Text ends
 * every line with CR LF, whatever was read, and a change reaches the disk only through Save.
 */
#include "base/ini_file.h"

#include "base/file.h"
#include "base/gbk.h"

namespace {

// Without a "]" the rest of the line is the name. The search goes by characters, because "]" can
// also be the second byte of a GBK character.
std::optional<std::string_view> SectionName(std::string_view line) {
    if (!line.starts_with('[')) return std::nullopt;
    line.remove_prefix(1);
    return TrimBlanks(line.substr(0, SearchText(line, "]")));
}

std::string_view Unquoted(std::string_view value) {
    // A single quote mark alone is no pair, hence the size of at least 2.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

IniFile::IniFile(std::string_view text) {
    for (const auto line : SplitLines(text)) lines_.emplace_back(line);
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& path) {
    const FileContent content = ReadWholeFile(path);
    if (content.status == ReadStatus::Failed) return std::nullopt;
    return IniFile(content.bytes);
}

bool IniFile::Save(const std::filesystem::path& path) const {
    return ReplaceWholeFile(path, Text());
}

std::string IniFile::Value(std::string_view section, std::string_view key) const {
    const Place place = Locate(section, key);
    if (!place.hasKey) return {};
    const std::string_view line = lines_[place.line];
    // Only the first "=" separates, so a=b=c has the value b=c.
    return std::string(Unquoted(TrimBlanks(line.substr(line.find('=') + 1))));
}

void IniFile::SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = Locate(section, key);
    std::string line = std::string(key).append("=").append(value);
    if (place.hasKey) {
        lines_[place.line] = std::move(line);
    } else if (place.hasSection) {
        lines_.insert(lines_.begin() + place.line, std::move(line));
    } else {
        lines_.push_back(std::string("[").append(section).append("]"));
        lines_.push_back(std::move(line));
    }
}

std::string IniFile::Text() const {
    std::string text;
    for (const auto& line : lines_) text.append(line).append("\r\n");
    return text;
}

IniFile::Place IniFile::Locate(std::string_view section, std::string_view key) const {
    Place place;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = TrimBlanks(lines_[i]);
        if (const auto name = SectionName(line)) {
            // The next header ends the search, so a second section of the same name is not looked
            // at.
            if (place.hasSection) break;
            place = {.hasSection = EqualsIgnoringCase(*name, section), .line = i + 1};
        } else if (const size_t equals = line.find('='); place.hasSection && equals != std::string_view::npos) {
            if (EqualsIgnoringCase(TrimBlanks(line.substr(0, equals)), key)) return {true, true, i};
            // A new key goes behind the last line with an "=", before blank lines that follow. For
            // "[A]", "x=1", "" and "[B]" that is index 2.
            place.line = i + 1;
        }
    }
    return place;
}
