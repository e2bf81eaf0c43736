#include "app/formula_templates.h"

#include <gmock/gmock.h>

#include "base/gbk.h"

using testing::HasSubstr;

TEST(FormulaTemplates, EachIsWholeAndReadsItsItemsData) {
    const struct {
        Item item;
        size_t lineCount;
        std::string reads;
        FormulaKeys keys;
    } cases[] = {
        {Item::MainBusiness, 2, "EXTERNSTR(0,1))COLOR0000FF;{此处引入我们导入的自定义的主营业务数据} ",
         FormulaKeys::AltS},
        {Item::ConceptThemes, 2, "EXTERNSTR(0,2)", FormulaKeys::AltS},
        {Item::MainForceCost, 2, "EXTERNSTR(0,3)", FormulaKeys::AltS},
        {Item::Holders, 107, "EXTERNSTR(0,201)", FormulaKeys::CtrlF},
        {Item::ProfitGap, 4, "SIGNALS_USER(6,0)", FormulaKeys::CtrlF},
        {Item::Forecast, 15, "EXTERNVALUE(0,233)", FormulaKeys::CtrlF},
    };
    for (const auto& test : cases) {
        const FormulaTemplate formula = FormulaTemplateOf(test.item).value();
        EXPECT_EQ(SplitText(formula.text, "\r\n").size(), test.lineCount);
        EXPECT_THAT(formula.text, HasSubstr(test.reads));
        EXPECT_EQ(formula.keys, test.keys);
    }
    EXPECT_FALSE(FormulaTemplateOf(Item::EarningsPreview));
    EXPECT_FALSE(FormulaTemplateOf(Item::ShareholderCount));
}

TEST(FormulaTemplates, TheHolderFiguresStandAtTheHeightOfTheirLabels) {
    const std::string text = FormulaTemplateOf(Item::Holders)->text;
    for (const char* line : {"0.294,0,'股东户数(户)：'", "0.294, 0, EXTERNSTR(0,229)",  //
                             "0.381,0,'均流通股(股)：'", "0.381, 0, EXTERNSTR(0,230)"}) {
        EXPECT_THAT(text, HasSubstr(line));
    }
}
