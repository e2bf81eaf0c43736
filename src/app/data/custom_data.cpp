#include "app/data/custom_data.h"

#include <utility>

std::string CustomData::RowLabel(size_t index) const {
    return index < importedRowCount_ ? std::to_string(index + 1) : std::string();
}

void CustomData::Clear() {
    ReplaceWithImported({});
}

void CustomData::Append(DataTable rows) {
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        for (const DataRow& row : rows) rows_.Append(row);
    }
}

void CustomData::ReplaceWithImported(DataTable rows) {
    std::swap(rows_, rows);  // assigning an empty text would keep the old one's memory
    importedRowCount_ = rows_.size();
}

std::string CustomData::ExportColumnSpec() const {
    std::string spec;
    for (size_t index = 0; index < kDataColumnCount; ++index) {
        if (columns_[index]) spec.append(DataColumnTitle(index)).append("|");
    }
    return spec;
}

void CustomData::SetOptions(const std::vector<bool>& options) {
    for (size_t index = 0; index < options.size() && index < options_.size(); ++index) options_[index] = options[index];
}

bool CustomData::OptionTicked(int option) const {
    return option >= 1 && option <= kOptionCount && options_[option - 1];
}
