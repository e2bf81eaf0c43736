#include "app/formula_templates.h"

#include "base/gbk.h"
#include "base/resources.h"

namespace {

struct TemplateSource {
    Item item;
    std::string_view title;
    std::string_view resource;
    FormulaKeys keys;
};

constexpr TemplateSource kSources[] = {
    {Item::MainBusiness, "主营业务 - 主图", "formulas/main_business.txt", FormulaKeys::AltS},
    {Item::ConceptThemes, "题材概念 - 主图", "formulas/concept_themes.txt", FormulaKeys::AltS},
    {Item::MainForceCost, "主控成本 - 主图", "formulas/main_force_cost.txt", FormulaKeys::AltS},
    {Item::Holders, "十大流通股东 - 幅图", "formulas/holders.txt", FormulaKeys::CtrlF},
    {Item::ProfitGap, "利润断层监测 - 选股公式", "formulas/profit_gap.txt", FormulaKeys::CtrlF},
    {Item::Forecast, "盈利预测 - 幅图[需同步下载完整财务数据]", "formulas/forecast.txt", FormulaKeys::CtrlF},
};

std::string LoadFormulaText(std::string_view resource) {
    std::string text;
    std::string_view lineBreak;
    for (const std::string_view line : SplitLines(Resource(resource))) {
        text.append(lineBreak).append(line);
        lineBreak = "\r\n";
    }
    return Utf8ToGbk(text);
}

}  // namespace

std::optional<FormulaTemplate> FormulaTemplateOf(Item item) {
    for (const TemplateSource& source : kSources) {
        if (source.item == item) return FormulaTemplate{source.title, LoadFormulaText(source.resource), source.keys};
    }
    return std::nullopt;
}
