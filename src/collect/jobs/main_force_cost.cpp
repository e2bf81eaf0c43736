// 主控成本: one text for each stock, made from the stock list alone.
#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/numbers.h"

namespace {

std::string CostTheme(const JobScreen& screen, const JsonValue& stock) {
    const auto number = [&](std::string_view member) { return TextToNumber(stock.GetText(member)); };
    return JoinTickedParts(screen, {
                                       "行业内:" + stock.GetText("TotalScore") + "分",
                                       "机构参与度为:" + NumberText(RoundTo(number("JGCYD") * 100, 2)) + "%",
                                       " 属于[" + stock.GetText("JGCYDType") + "]",
                                       "最近1日主力成本:" + TwoDecimalsText(number("ZLCB")) + "元",
                                       "最近20日成本" + TwoDecimalsText(number("ZLCB20R")) + "元",
                                       "最近60日成本" + TwoDecimalsText(number("ZLCB60R")) + "元",
                                   });
}

RecordTotal CollectCosts(CollectionJob& job) {
    return WalkList(job, FetchStockList(job), [&](const JsonValue& stock) {
        job.AddRow(
            {.code = stock.GetText("Code"), .dataNumber = job.DataNumber(), .theme = CostTheme(job.Screen(), stock)});
    });
}

}  // namespace

void CollectMainForceCost(const JobContext& context) {
    const JobSpec spec = {.item = Item::MainForceCost,
                          .fileName = "主控成本.txt",
                          .notice = "主控成本数据更新完毕",
                          .hosts = {&ProviderSettings::quoteHost, &ProviderSettings::dataCenterHost},
                          .collectPass = CollectCosts,
                          .startSelection = kDownloadSelection,
                          .doneSelection = kFormulaSelection};
    CollectionJob(context, spec).Run();
}
