#include "app/data/text_transfer.h"

#include <string>
#include <utility>
#include <vector>

#include "base/file.h"
#include "base/gbk.h"
#include "collect/data_line.h"
#include "collect/text.h"

namespace {

bool IsLineBreak(char byte) {
    return byte == '\r' || byte == '\n';
}

// The bytes before the first separator or line break.
size_t UnquotedLength(std::string_view text, std::string_view separator) {
    const char first = separator.empty() ? '\n' : separator[0];
    size_t at = 0;
    while (at < text.size() && !IsLineBreak(text[at])) {
        if (text[at] == first && (separator.size() == 1 || text.substr(at).starts_with(separator))) break;
        at += CharLength(text, at);
    }
    return at;
}

// Takes one row after another off the front of a text.
class RowReader {
public:
    RowReader(std::string_view text, std::string_view separator, Quoting quoting)
        : rest_(text), separator_(separator), quoting_(quoting) {}

    bool AtEnd() const { return rest_.empty(); }

    // Fills the row, and returns the length of its text without the line break.
    size_t ReadRow(DataRow& row) {
        const size_t sizeBefore = rest_.size();
        for (const auto cell : kDataCells) (row.*cell).clear();
        std::string surplus;
        size_t column = 0;
        do {
            ReadCell(column < kDataCells.size() ? row.*kDataCells[column++] : surplus);
        } while (!AtLineEnd() && Skip(separator_));

        const size_t length = sizeBefore - rest_.size();
        Skip("\r");
        Skip("\n");
        return length;
    }

private:
    bool Skip(std::string_view prefix) {
        if (!rest_.starts_with(prefix)) return false;
        rest_.remove_prefix(prefix.size());
        return true;
    }

    bool AtLineEnd() const { return rest_.empty() || IsLineBreak(rest_[0]); }

    void ReadCell(std::string& cell) {
        if (quoting_ == Quoting::Excel && Skip("\"")) ReadQuotedText(cell);
        const size_t length = UnquotedLength(rest_, separator_);
        cell.append(rest_.data(), length);
        rest_.remove_prefix(length);
    }

    // A quote is never the second byte of a character, so a plain search finds it.
    void ReadQuotedText(std::string& cell) {
        while (true) {
            const std::string_view text = rest_.substr(0, rest_.find('"'));
            cell += text;
            rest_.remove_prefix(text.size());
            if (!Skip("\"") || !Skip("\"")) return;
            cell += '"';
        }
    }

    std::string_view rest_;
    std::string_view separator_;
    Quoting quoting_;
};

}  // namespace

FileStatus WriteListViewRows(const CustomData& grid, const std::filesystem::path& path, std::string_view spec,
                             HeaderLine header, const TransferOptions& options) {
    const std::vector<DataColumn> columns = MatchExportColumns(spec);
    if (columns.empty()) return FileStatus::NoExportColumns;

    std::string text;
    if (header == HeaderLine::With) text = ReplaceMany(spec, {{"|", options.separator}}) + "\r\n";
    const DataTable& rows = grid.Rows();
    for (size_t index = 0; index < rows.size(); ++index) {
        AppendDataLine(text, rows[index], columns, grid.RowLabel(index), options.separator);
        if (options.progress) options.progress(rows.size(), index + 1);
    }
    return ReplaceWholeFile(path, text) ? FileStatus::Ok : FileStatus::CannotWrite;
}

FileStatus ImportDelimitedText(CustomData& grid, const std::filesystem::path& path, Quoting quoting,
                               const TransferOptions& options) {
    const FileContent content = ReadWholeFile(path);
    if (content.status != ReadStatus::Ok) return FileStatus::CannotRead;

    DataTable rows;
    DataRow row;
    size_t bytesDone = 0;
    for (RowReader reader(content.bytes, options.separator, quoting); !reader.AtEnd();) {
        bytesDone += reader.ReadRow(row);
        rows.Append(row);
        if (options.progress) options.progress(content.bytes.size(), bytesDone);
    }
    grid.ReplaceWithImported(std::move(rows));
    return FileStatus::Ok;
}
