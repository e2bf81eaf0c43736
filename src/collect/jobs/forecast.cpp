// 盈利预测: the analysts' earnings per share for three years, one pass over the paged listing for each.
#include <array>

#include "collect/jobs/jobs.h"
#include "collect/numbers.h"

namespace {

constexpr std::array<std::string_view, 3> kEpsOfPass = {"thisYearEps", "nextYearEps", "afterYearEps"};

RecordTotal CollectForecastYear(CollectionJob& job) {
    const auto addRow = [&](const JsonValue& stock) {
        const double eps = TextToNumber(stock.GetText(kEpsOfPass[job.Pass() - 1]));
        job.AddRow({.code = stock.GetText("stockCode"),
                    .dataNumber = job.DataNumber(),
                    .date = NumberText(RoundTo(eps, 4)),
                    .theme = NumberText(RoundTo(eps, 3))});
    };

    job.ClearListsInFirstPass();
    for (int number = 1;; ++number) {
        const JsonObject page = job.FetchJson("http://" + job.Provider().reportHost + "/report/predic?dyCode=&pageNo=" +
                                              std::to_string(number) + "&pageSize=50");
        const RecordTotal total = {page.GetJson("hits")};
        if (page.Count("data") < 1 || !job.Walk(page.Document().At("data"), total, addRow)) return total;
    }
}

}  // namespace

void CollectForecast(const JobContext& context) {
    const JobSpec spec = {.item = Item::Forecast,
                          .fileName = "盈利预测.txt",
                          .notice = "盈利预测数据更新完毕",
                          .hosts = {&ProviderSettings::reportHost},
                          .passes = kEpsOfPass.size(),
                          .collectPass = CollectForecastYear,
                          .firstDataNumber = 233,
                          .dataNumbersPerPass = 1,
                          .hidesCombo = false,
                          .startSelection = kDownloadSelection,
                          .selectAllSelection = kFormulaSelection};
    CollectionJob(context, spec).Run();
}
