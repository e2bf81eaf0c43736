// Many rows in little memory: all their cells share one block of text. Rows count from 0.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "collect/data_row.h"

class DataTable {
public:
    using value_type = DataRow;

    // Gives each row by value.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = DataRow;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = DataRow;

        const_iterator(const DataTable& table, size_t index) : table_(&table), index_(index) {}

        DataRow operator*() const { return (*table_)[index_]; }
        const_iterator& operator++() { return *this = {*table_, index_ + 1}; }
        bool operator==(const const_iterator&) const = default;

    private:
        const DataTable* table_;
        size_t index_;
    };

    DataTable() = default;
    DataTable(std::initializer_list<DataRow> rows);

    void Append(const DataRow& row);

    // Of all cells together.
    size_t TextSize() const { return text_.size(); }

    DataRow operator[](size_t index) const;
    size_t size() const { return cellEnds_.size() / kDataCells.size(); }
    bool empty() const { return cellEnds_.empty(); }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }

private:
    std::string text_;
    std::vector<std::uint32_t> cellEnds_;
};
