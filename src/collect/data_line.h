// Rows as lines of text: the format of the item files, of extern_user.txt and of the text export.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collect/data_table.h"

// The columns of the custom-data grid. The label is the row's own caption, which is no part of its data.
enum class DataColumn { Label = 0, Market, Code, DataNumber, Date, Theme };

inline constexpr std::string_view kAllExportColumns = "编号|股票代码|数据号|日期|主题";

// One slot for each name of a spec such as "编号|股票代码|主题|". The names that are column titles come first, in
// their order; every other name adds a Label slot at the end.
std::vector<DataColumn> MatchExportColumns(std::string_view spec);

// Appends the chosen cells and CR LF. No cell can break the line or add a cell: its CR and LF are dropped, and "|"
// becomes "｜".
void AppendDataLine(std::string& text, const DataRow& row, std::span<const DataColumn> columns,
                    std::string_view label = {}, std::string_view separator = "|");

// The lines of all rows, with empty labels.
std::string FormatDataLines(const DataTable& rows, std::span<const DataColumn> columns);
