// 业绩预告: one text for each earnings pre-announcement of the chosen report date.
#include "collect/dates.h"
#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/numbers.h"
#include "collect/text.h"

namespace {

enum class Decimals { Counted, Ignored };

// The length of the text chooses the unit.
std::string AmountText(const std::string& amount, Decimals decimals) {
    const std::string measured = decimals == Decimals::Ignored ? amount.substr(0, amount.find('.')) : amount;
    const size_t length = ReplaceMany(measured, {{"-", ""}}, {.count = 1}).size();
    if (length >= 9) return NumberText(RoundTo(TextToNumber(amount) / 1'000'000) / 100) + "亿";
    if (length >= 5) return NumberText(RoundTo(TextToNumber(amount) / 10'000)) + "万";
    return amount;
}

std::string PreviewTheme(const JobScreen& screen, const JsonValue& report) {
    const auto forecast = [&](const char* member) { return AmountText(report.GetText(member), Decimals::Counted); };
    return JoinTickedParts(screen, {
                                       forecast("forecastl") + "～" + forecast("forecastt"),
                                       report.GetText("increasel") + "～" + report.GetText("increaset") + "%",
                                       AmountText(report.GetText("yearearlier"), Decimals::Ignored),
                                       report.GetText("forecasttype"),
                                   });
}

RecordTotal CollectPreviews(CollectionJob& job) {
    return WalkList(job, FetchReportList(job), [&](const JsonValue& report) {
        job.AddRow({.code = report.GetText("scode"),
                    .dataNumber = job.DataNumber(),
                    .date = DateOfTimestamp(report.GetText("ndate")),
                    .theme = PreviewTheme(job.Screen(), report)});
    });
}

}  // namespace

void CollectEarningsPreview(const JobContext& context) {
    const JobSpec spec = {.item = Item::EarningsPreview,
                          .fileName = "业绩预告.txt",
                          .notice = "业绩预告数据更新完毕",
                          .emptyNotice = "没有相关业绩预告数据",
                          .hosts = {&ProviderSettings::dataCenterHost},
                          .collectPass = CollectPreviews,
                          // Otherwise a report date that fails could never be changed.
                          .alwaysShowsComboAgain = true};
    CollectionJob(context, spec).Run();
}
