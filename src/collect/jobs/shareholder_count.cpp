// 股东户数: one text for each of the provider's shareholder-count reports.
#include "collect/dates.h"
#include "collect/http_text.h"
#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/numbers.h"

namespace {

constexpr int kPageSize = 50;

std::string CountTheme(const JobScreen& screen, const JsonValue& report) {
    constexpr double kWan = 1e4;
    constexpr double kYi = 1e8;
    const auto number = [&](std::string_view member) { return TextToNumber(report.GetText(member)); };
    const auto inUnits = [&](std::string_view member, double unit) {
        return NumberText(RoundTo(number(member) / (unit / 100)) / 100);
    };
    return JoinTickedParts(screen, {
                                       report.GetText("HolderNum"),
                                       report.GetText("PreviousHolderNum"),
                                       report.GetText("HolderNumChange"),
                                       NumberText(RoundTo(number("HolderNumChangeRate"), 2)),
                                       report.GetText("RangeChangeRate"),
                                       DateOfTimestamp(report.GetText("EndDate")),
                                       DateOfTimestamp(report.GetText("PreviousEndDate")),
                                       inUnits("HolderAvgCapitalisation", kWan),
                                       inUnits("HolderAvgStockQuantity", kWan),
                                       inUnits("TotalCapitalisation", kYi),
                                       inUnits("CapitalStock", kYi),
                                   });
}

RecordTotal CollectCounts(CollectionJob& job) {
    const auto fetch = [&](const std::string& pageSize, const std::string& page) {
        return job.FetchJson("http://" + job.Provider().dataHost +
                             "/DataCenter_V3/gdhs/GetList.ashx?reportdate=&market=&changerate==&range==&pagesize=" +
                             pageSize + "&page=" + EncodeQueryValue(page) + "&sortRule=1&sortType=SecurityCode");
    };
    const std::string pages = fetch(std::to_string(kPageSize), "1").GetText("pages");
    const RecordTotal total = TotalOfPages(pages, kPageSize, fetch(std::to_string(kPageSize), pages), "data");
    const JsonObject list = fetch(total.text, "1");

    job.ClearListsInFirstPass();
    job.Walk(list.Document().At("data"), total, [&](const JsonValue& report) {
        job.AddRow({.code = report.GetText("SecurityCode"),
                    .dataNumber = job.DataNumber(),
                    .date = DateOfTimestamp(report.GetText("NoticeDate")),
                    .theme = CountTheme(job.Screen(), report)});
    });
    return total;
}

}  // namespace

void CollectShareholderCount(const JobContext& context) {
    const JobSpec spec = {.item = Item::ShareholderCount,
                          .fileName = "股东户数.txt",
                          .notice = "股东户数数据更新完毕",
                          .emptyNotice = "没有相关股东户数数据",
                          .hosts = {&ProviderSettings::dataHost},
                          .marketRule = MarketRule::EndOnOthers,
                          .collectPass = CollectCounts,
                          .hidesCombo = false,
                          .doneState = "已完成",
                          .unticksAllRows = true};
    CollectionJob(context, spec).Run();
}
