#include "collect/data_table.h"

DataTable::DataTable(std::initializer_list<DataRow> rows) {
    for (const DataRow& row : rows) Append(row);
}

void DataTable::Append(const DataRow& row) {
    for (const auto cell : kDataCells) {
        text_ += row.*cell;
        cellEnds_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

DataRow DataTable::operator[](size_t index) const {
    DataRow row;
    size_t place = index * kDataCells.size();
    for (const auto cell : kDataCells) {
        const size_t start = place == 0 ? 0 : cellEnds_[place - 1];
        (row.*cell).assign(text_, start, cellEnds_[place++] - start);
    }
    return row;
}
