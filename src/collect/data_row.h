// One row of TDX external data, as the result list and the custom-data grid hold it. All texts are GBK.
#pragma once

#include <array>
#include <string>

struct DataRow {
    std::string market;      // 编号: "1" Shanghai, "0" Shenzhen
    std::string code;        // 股票代码
    std::string dataNumber;  // 数据号
    std::string date;        // 日期: YYYYMMDD or a detail text; TDX's text field
    std::string theme;       // 主题: a text or a value; TDX's value field

    bool operator==(const DataRow&) const = default;
};

// A row's cells in their order.
inline constexpr std::array kDataCells = {&DataRow::market, &DataRow::code, &DataRow::dataNumber, &DataRow::date,
                                          &DataRow::theme};
