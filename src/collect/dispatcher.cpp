#include "collect/dispatcher.h"

#include <utility>

#include "base/scope_exit.h"
#include "collect/jobs/jobs.h"

namespace {

struct JobEntry {
    Item item;
    int selection;  // what the row's combo must show; 0 when that does not matter
    void (*collect)(const JobContext&);
};

constexpr JobEntry kJobs[] = {
    {Item::MainBusiness, kDownloadSelection, CollectMainBusiness},
    {Item::ConceptThemes, kDownloadSelection, CollectConceptThemes},
    {Item::MainForceCost, kDownloadSelection, CollectMainForceCost},
    {Item::Holders, kTopHoldersSelection, CollectTopHolders},
    {Item::Holders, kShareUnlocksSelection, CollectShareUnlocks},
    {Item::Holders, kInstitutionHoldingsSelection, CollectInstitutionHoldings},
    {Item::Holders, kHolderStatsSelection, CollectHolderStats},
    {Item::ProfitGap, kProfitGapSelection, CollectProfitGap},
    {Item::Forecast, kDownloadSelection, CollectForecast},
    {Item::EarningsPreview, 0, CollectEarningsPreview},
    {Item::ShareholderCount, 0, CollectShareholderCount},
};

// The item's first job is selected here. A later one runs only when the job before it has selected it.
void RunItem(const JobContext& context, Item item) {
    JobScreen& screen = context.screen;
    screen.SetExportColumns("");
    if (HasColumnSettings(item)) screen.ApplySavedFieldChoice(item);

    bool first = true;
    for (const JobEntry& job : kJobs) {
        if (job.item != item) continue;
        if (std::exchange(first, false) && job.selection) screen.SetComboSelection(item, job.selection);
        if (job.selection && screen.ComboSelection(item) != job.selection) continue;
        screen.ClearStopRequest();
        job.collect(context);
    }
}

}  // namespace

Dispatcher::Dispatcher(JobScreen& screen, std::filesystem::path folder, HttpGetter get)
    : screen_(screen), folder_(std::move(folder)), get_(std::move(get)) {}

void Dispatcher::RunSelectedJobs() {
    if (running_) return;
    running_ = true;
    const ScopeExit endRun([&] { running_ = false; });

    screen_.SaveItemTable();
    const JobContext context = {screen_, folder_, get_, CountCheckedItems(), exchangePrefix_};
    const int rowCount = screen_.ItemRowCount();
    for (int row = 1; row <= rowCount; ++row) {
        if (!screen_.ItemRowTicked(row)) continue;
        if (const std::optional<Item> item = FindItem(screen_.ItemRowName(row))) RunItem(context, *item);
    }
}

int Dispatcher::CountCheckedItems() const {
    int count = 0;
    for (int row = 1; row <= screen_.ItemRowCount(); ++row) count += screen_.ItemRowTicked(row);
    return count;
}
