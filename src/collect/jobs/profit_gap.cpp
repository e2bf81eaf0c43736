// 利润断层: the trading day and the expected growth of each earnings pre-announcement. It has no data number.
#include "collect/dates.h"
#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/numbers.h"
#include "collect/text.h"

namespace {

// A notice that appears on a weekend takes effect on Monday.
std::string EffectiveDate(std::string_view timestamp) {
    constexpr int kSaturday = 6;
    constexpr int kNextMonday = 8;
    const std::optional<Date> date = ParseDate(TextBeforeFirst(timestamp, "T"));
    if (!date || WeekdayMondayFirst(date) < kSaturday) return DateOfTimestamp(timestamp);
    return CompactDateText(std::chrono::sys_days(*date) + std::chrono::days(kNextMonday - WeekdayMondayFirst(date)));
}

std::string Growth(const JsonValue& report) {
    const std::string lower = report.GetText("increasel");
    const std::string upper = report.GetText("increaset");
    return upper.empty() || (!lower.empty() && TextToNumber(lower) > TextToNumber(upper)) ? lower : upper;
}

RecordTotal CollectGrowth(CollectionJob& job) {
    job.ClearListsInFirstPass();
    return WalkList(job, FetchReportList(job), [&](const JsonValue& report) {
        job.AddRow(
            {.code = report.GetText("scode"), .date = EffectiveDate(report.GetText("ndate")), .theme = Growth(report)});
    });
}

}  // namespace

void CollectProfitGap(const JobContext& context) {
    const JobSpec spec = {.item = Item::ProfitGap,
                          .fileName = "利润断层.txt",
                          .notice = "业绩预告数据更新完毕",
                          .emptyNotice = "没有相关业绩预告数据",
                          .hosts = {&ProviderSettings::dataCenterHost},
                          .collectPass = CollectGrowth,
                          .startSelection = kProfitGapSelection,
                          .updatesExternData = false};
    CollectionJob(context, spec).Run();
}
