#include "collect/data_line.h"

#include <algorithm>
#include <array>

#include "base/gbk.h"

namespace {

// Indexed by DataColumn.
constexpr std::array<std::string_view, 6> kColumnTitles = {"", "编号", "股票代码", "数据号", "日期", "主题"};

std::string_view TrimAllBlanks(std::string_view text) {
    size_t begin = text.size();
    size_t end = text.size();
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        const std::string_view character = text.substr(at, CharLength(text, at));
        if (character == " " || character == "　") continue;
        begin = std::min(begin, at);
        end = at + character.size();
    }
    return text.substr(begin, end - begin);
}

std::string_view CellOf(const DataRow& row, DataColumn column, std::string_view label) {
    switch (column) {
        case DataColumn::Market: return row.market;
        case DataColumn::Code: return row.code;
        case DataColumn::DataNumber: return row.dataNumber;
        case DataColumn::Date: return row.date;
        case DataColumn::Theme: return row.theme;
        case DataColumn::Label: break;
    }
    return label;
}

void AppendCell(std::string& text, std::string_view cell) {
    for (size_t at = 0; at < cell.size(); ++at) {
        const char byte = cell[at];
        if (CharLength(cell, at) == 2) {
            text += byte;
            text += cell[++at];
        } else if (IsLeadByte(byte)) {
            text += '?';  // half a character would swallow the separator after it
        } else if (byte == '|') {
            text += "｜";
        } else if (byte != '\r' && byte != '\n') {
            text += byte;
        }
    }
}

}  // namespace

std::vector<DataColumn> MatchExportColumns(std::string_view spec) {
    std::vector<std::string_view> names = SplitText(spec, "|");
    if (!names.empty() && names.back().empty()) names.pop_back();

    std::vector<DataColumn> columns;
    for (const std::string_view name : names) {
        const auto title = std::ranges::find(kColumnTitles, TrimAllBlanks(name));
        if (title != kColumnTitles.end()) columns.push_back(static_cast<DataColumn>(title - kColumnTitles.begin()));
    }
    columns.resize(names.size(), DataColumn::Label);
    return columns;
}

void AppendDataLine(std::string& text, const DataRow& row, std::span<const DataColumn> columns, std::string_view label,
                    std::string_view separator) {
    for (size_t slot = 0; slot < columns.size(); ++slot) {
        if (slot > 0) text += separator;
        AppendCell(text, CellOf(row, columns[slot], label));
    }
    text += "\r\n";
}

std::string FormatDataLines(const DataTable& rows, std::span<const DataColumn> columns) {
    std::string text;
    text.reserve(rows.TextSize() + rows.size() * (columns.size() + 1));
    for (const DataRow& row : rows) AppendDataLine(text, row, columns);
    return text;
}
