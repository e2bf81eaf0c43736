// The ready-made TDX formulas that show the items' data. Their texts are the files of resources/formulas.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/tdx_link.h"
#include "collect/items.h"

struct FormulaTemplate {
    std::string_view title;  // of the formula window
    std::string text;        // GBK, with CR LF between the lines and none after the last
    FormulaKeys keys;
};

// Nothing for the two items that have no formula.
std::optional<FormulaTemplate> FormulaTemplateOf(Item item);
