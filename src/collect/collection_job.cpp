/*
 * Runs one download job from its settings to the saved file. Run calls Prepare, then BeginPass and
 * the spec's collectPass for each pass, and at last Complete, which stores the rows. collectPass
 * is given the job itself, whose Fetch, Walk and AddRow load records, count them and put them on
 * the screen. The record count, hasRows_ and metForeignCode_ carry over between passes and decide
 * whether the job may complete.
 */
#include "collect/collection_job.h"

#include <algorithm>
#include <cmath>

#include "base/file.h"
#include "base/gbk.h"
#include "base/scope_exit.h"
#include "collect/data_line.h"
#include "collect/numbers.h"

namespace {

constexpr std::chrono::milliseconds kCompletionWait{2000};
constexpr std::chrono::milliseconds kChainWait{2000};
// Totals come as text and are compared as doubles. The counts are whole numbers, so a difference
// this small means equal.
constexpr double kCountTolerance = 1e-7;
constexpr std::string_view kUnfinished = "下载未完成";

// Nothing for a code that ends the job.
std::optional<std::string_view> MarketFlag(std::string_view code, MarketRule rule) {
    // An empty code becomes a zero character, which is no digit, so under ByDigit it gets "0" like
    // a code that starts with a letter.
    const char first = code.empty() ? '\0' : code[0];
    if (first == '6' || first == '9') return "1";
    if (first == '0' || first == '3') return "0";
    if (rule == MarketRule::EndOnOthers) return std::nullopt;
    const bool isDigit = first >= '0' && first <= '9';
    // Under ByDigit "4" gives an empty flag and "A" gives "0", while "2" gives "0" under every
    // rule that gets this far.
    return first == '2' || (rule == MarketRule::ByDigit && !isDigit) ? "0" : "";
}

JobProgress MakeProgress(int percent, int done, const std::string& totalText) {
    return {.percent = percent,
            .countText = "[" + std::to_string(done) + "/" + totalText + "]",
            .percentText = "已完成：" + std::to_string(percent) + "%"};
}

}  // namespace

// Takes every page but the last as full: 5 pages of 80 with 23 records on the last make 4 * 80 +
// 23 = 343. The total is reliable only when there is at least one page and the last one really
// holds a list.
RecordTotal TotalOfPages(std::string_view pages, int pageSize, const JsonObject& lastPage, std::string_view path) {
    const double pageCount = TextToNumber(pages);
    return {.text = std::to_string(TruncateToInt((pageCount - 1) * pageSize + lastPage.Count(path))),
            .reliable = pageCount >= 1 && lastPage.TypeOf(path) == JsonType::Array};
}

CollectionJob::CollectionJob(const JobContext& context, JobSpec spec)
    : context_(context), screen_(context.screen), spec_(std::move(spec)), row_(ItemRow(spec_.item)) {}

void CollectionJob::Run() {
    if (!Prepare()) return;
    // Set up after Prepare, so that a refused job leaves the combo alone. From here on it acts on
    // every way out.
    const ScopeExit showCombo([&] {
        if (spec_.alwaysShowsComboAgain) screen_.SetComboVisible(spec_.item, true);
    });

    RecordTotal total;
    while (pass_ < spec_.passes) {
        BeginPass();
        total = spec_.collectPass(*this);
        if (!ContinueUnlessStopped()) return;
        screen_.Repaint();
        // recordsDone_ runs on over the passes. After pass 2 with a total of 50 it must be 100.
        const bool gotAll = std::abs(recordsDone_ - pass_ * TextToNumber(total.text)) <= kCountTolerance;
        // The list is asked for by its total, so a total that lacks the last page is met by a list that lacks it too.
        const bool mayLackRecords = hasRows_ && !total.reliable;
        // Returning here skips Complete, so nothing is stored and the remaining passes do not run.
        if (metForeignCode_ || !gotAll || mayLackRecords) return screen_.ShowNotice(ItemNotice(kUnfinished));
    }
    Complete(total);
}

// pass_ counts from 1, so this holds only once BeginPass has run. With a first number of 10 and
// three per pass, index 1 in pass 2 gives 10 + 3 + 1 = 14.
std::string CollectionJob::DataNumber(int index) const {
    if (HasColumnSettings(spec_.item)) return tableNumber_;
    return std::to_string(spec_.firstDataNumber + (pass_ - 1) * spec_.dataNumbersPerPass + index);
}

// A failed request and an empty reply look the same to the caller: both give an empty text.
std::string CollectionJob::Fetch(const std::string& url) const {
    HttpReply reply = context_.get(url);
    const bool succeeded = reply.status >= 200 && reply.status < 300;
    return succeeded ? std::move(reply.body) : std::string();
}

JsonObject CollectionJob::FetchJson(const std::string& url) const {
    const std::string text = Utf8ToGbk(Fetch(url));
    JsonObject document;
    document.Parse(text);
    return document;
}

void CollectionJob::ClearListsInFirstPass() {
    // Later passes add to the rows of the first, so the lists are emptied only once.
    if (pass_ == 1) screen_.ClearResultsAndCustomData();
}

// Returns false after a stop or a foreign code, and the caller should then add nothing more. A
// stop that arrives while the last record's messages are pumped is still caught by the final
// check.
bool CollectionJob::Walk(const JsonValue& records, const RecordTotal& total,
                         const std::function<void(const JsonValue&)>& visit) {
    const double allPasses = spec_.passes * TextToNumber(total.text);
    const std::string totalText = spec_.passes == 1 ? total.text : NumberText(allPasses);
    for (size_t index = 0; index < records.ChildCount() && !screen_.StopRequested(); ++index) {
        ++recordsDone_;
        visit(records.ChildAt(index));
        if (metForeignCode_) return false;
        ShowProgress(allPasses, totalText);
        screen_.Pump();
    }
    return !screen_.StopRequested();
}

void CollectionJob::AddRow(DataRow row) {
    const std::optional<std::string_view> market = MarketFlag(row.code, spec_.marketRule);
    if (market) {
        row.market = *market;
    } else {
        // The record with the foreign code leaves an empty row behind. The flag makes Walk return
        // false and Run end with the notice for an unfinished download.
        row = {};
        metForeignCode_ = true;
    }
    screen_.AppendResult(row);
    hasRows_ = true;
}

void CollectionJob::NoteFailedStock(const std::string& code) {
    failedStocks_.insert(code);
    // The data numbers depend on pass_, so this must be called in the pass where the stock failed.
    // UpdateExternData gets the pairs together with the numbers to purge.
    for (int index = 0; index < spec_.dataNumbersPerPass; ++index) purge_.spared.emplace(code, DataNumber(index));
}

bool CollectionJob::Prepare() {
    provider_ = ReadProviderSettings(context_.folder);
    // The hosts are pointers to members of the settings, so only the servers this job names have
    // to be set.
    if (std::ranges::any_of(spec_.hosts, [&](auto host) { return (provider_.*host).empty(); })) {
        screen_.ShowNotice("请在sc.ini中设置服务器");
        return false;
    }
    if (HasColumnSettings(spec_.item)) {
        const std::optional<std::string> number = ReadDataNumber(context_.folder, spec_.item);
        if (!number) {
            screen_.ShowNotice(ItemNotice("数据号无效"));
            return false;
        }
        tableNumber_ = *number;
        purge_.dataNumbers.insert(*number);
    }
    for (int index = 0; index < spec_.passes * spec_.dataNumbersPerPass; ++index) {
        // Covers all passes in advance: a first number of 10, two passes and three numbers per
        // pass give 10 to 15.
        purge_.dataNumbers.insert(std::to_string(spec_.firstDataNumber + index));
    }
    return true;
}

void CollectionJob::BeginPass() {
    ++pass_;
    if (!HasColumnSettings(spec_.item)) screen_.SetExportColumns(kAllExportColumns);
    if (spec_.hidesCombo) screen_.SetComboVisible(spec_.item, false);
    if (spec_.startSelection) screen_.SetComboSelection(spec_.item, spec_.startSelection);
    SetRowState("下载中");
    screen_.SetStartCaption("运 行");
    screen_.Repaint();
}

void CollectionJob::ShowProgress(double total, const std::string& totalText) {
    // Stays at 0 when the total is not above zero, which also avoids the division.
    int percent = 0;
    if (total > 0) {
        // In floating point 29.0 / 100 * 100 comes out just below 29, so cutting it without
        // rounding would give 28.
        percent = TruncateToInt(RoundTo(recordsDone_ / total * 100));
        // Of 100 records the first shows 2 percent, and the ninth and the tenth both show 10.
        if (percent < 10) ++percent;  // so that the bar moves from the first record on
    }
    screen_.ShowProgress(MakeProgress(percent, recordsDone_, totalText));
    screen_.ScrollToNewestResult();
}

// The custom data must be filled before Store, which writes its rows. The messages are pumped and
// a stop is looked for before the first save. When Store fails, the return comes before Untick, so
// the item keeps its tick.
void CollectionJob::Complete(const RecordTotal& total) {
    screen_.ShowNotice(CompletionNotice(total));
    screen_.FillCustomDataFromResults();
    screen_.Pump();
    screen_.SetStartCaption("开 始");
    if (!ContinueUnlessStopped()) return;
    ResetRow();
    if (!Store()) return;
    Untick();
    // Asked only after the waits in Store, during which the user can change the tick.
    const bool chains = spec_.selectAllSelection && screen_.SelectAllTicked();
    if (chains && !ChainNextJob()) return;
    screen_.SetExportColumns("");
    if (!chains) screen_.Pump();  // a stop from here on would not reach the job that follows
}

// No rows can be a true result, but only a reliable total vouches for that. Otherwise the download
// is reported as unfinished.
std::string CollectionJob::CompletionNotice(const RecordTotal& total) const {
    if (!hasRows_) {
        return total.reliable && !spec_.emptyNotice.empty() ? std::string(spec_.emptyNotice) : ItemNotice(kUnfinished);
    }
    if (!failedStocks_.empty()) return "更新完毕," + std::to_string(failedStocks_.size()) + "只股票失败";
    return std::string(spec_.notice);
}

// Has three endings: the done state, a blank state for a job that has a notice for no rows, or
// just the selected row. The last returns early and leaves both the state text and the combo as
// they are.
void CollectionJob::ResetRow() {
    if (hasRows_ || spec_.resetsRowWithoutResults) {
        SetRowState(spec_.doneState);
        screen_.HighlightItemRow(row_);
        if (spec_.doneSelection) screen_.SetComboSelection(spec_.item, spec_.doneSelection);
    } else if (!spec_.emptyNotice.empty()) {
        SetRowState("");
    } else {
        return screen_.SelectItemRow(row_);
    }
    if (spec_.hidesCombo) screen_.SetComboVisible(spec_.item, true);
}

void CollectionJob::SetRowState(std::string_view state) {
    screen_.SelectItemRow(row_);
    screen_.SetItemRowState(row_, state);
}

void CollectionJob::Untick() {
    if (!spec_.unticksAllRows) return screen_.SetItemRowTicked(row_, false);
    // Item rows count from 1, so the last one equals the count.
    for (int row = 1; row <= screen_.ItemRowCount(); ++row) screen_.SetItemRowTicked(row, false);
}

// A stop empties the lists, so whatever pumps messages must be followed by this before anything is written.
bool CollectionJob::ContinueUnlessStopped() {
    // Does all the clearing up after a stop itself, so a caller that gets false has only to
    // return.
    if (!screen_.StopRequested()) return true;
    SetRowState("已删除");
    screen_.ClearResultsAndCustomData();
    screen_.SetItemRowTicked(row_, false);
    screen_.ShowProgress(MakeProgress(0, 0, "0"));
    return false;
}

bool CollectionJob::Wait(std::chrono::milliseconds time) {
    screen_.Wait(time);
    return ContinueUnlessStopped();
}

// False means a stop or a failed save. True can also mean that there was nothing to write.
bool CollectionJob::Store() {
    if (context_.checkedCount > 1 && !AutoExportItemFile()) return false;
    if (!Wait(kCompletionWait)) return false;

    if (!spec_.updatesExternData) return !screen_.AutoUpdateTicked() || AutoExportItemFile();
    if (HasColumnSettings(spec_.item) && !ExportsDataNumber(context_.folder, spec_.item)) return true;
    // The tick is read before and after the wait. If it is off afterwards, nothing more is
    // written. If it came on only during the wait, the item's own file is saved, and only a tick
    // at both times updates the extern data too.
    const bool tickedBefore = screen_.AutoUpdateTicked();
    if (!Wait(spec_.updateWait)) return false;
    if (!screen_.AutoUpdateTicked()) return true;
    return AutoExportItemFile(/*updateExternData=*/tickedBefore);
}

bool CollectionJob::AutoExportItemFile(bool updateExternData) {
    // Without rows the stored file stays as it is, and that counts as success.
    if (!hasRows_) return true;
    // The user can type other columns while the job runs, but lines that have a fixed layout must keep it.
    const std::vector<DataColumn> columns =
        MatchExportColumns(HasColumnSettings(spec_.item) ? screen_.ExportColumns() : kAllExportColumns);
    // No known column means nothing to write. With extern data to update it goes on instead, so
    // that the missing data number is reported as a failed save.
    if (columns.empty() && !updateExternData) return true;

    // Lines without their number would replace the stored ones, and no later update could find them.
    const bool usable = !updateExternData || std::ranges::count(columns, DataColumn::DataNumber) > 0;
    const std::string lines = FormatDataLines(screen_.CustomDataRows(), columns);
    // The order matters: the extern data is touched only once the item's own file has been
    // replaced.
    const bool saved = usable && ReplaceWholeFile(context_.folder / PathFromGbk(spec_.fileName), lines) &&
                       (!updateExternData || UpdateExternData(context_.folder, purge_, lines));
    if (!saved) {
        // ChainNextJob gets here after Untick, so the tick has to be set again for the failed
        // item.
        screen_.SetItemRowTicked(row_, true);
        screen_.ShowNotice(ItemNotice("保存失败"));
    }
    return saved;
}

// Saves first, then waits if another job follows; the formula selection is the end of the chain
// and needs neither wait nor tick. The select-all tick is asked for again because the user may
// have cleared it meanwhile, and then the chain ends without an error.
bool CollectionJob::ChainNextJob() {
    const bool jobFollows = spec_.selectAllSelection != kFormulaSelection;
    if (!AutoExportItemFile() || (jobFollows && !Wait(kChainWait))) return false;
    if (screen_.SelectAllTicked()) {
        screen_.SetComboSelection(spec_.item, spec_.selectAllSelection);
        if (jobFollows) screen_.SetItemRowTicked(row_, true);
    }
    return true;
}

std::string CollectionJob::ItemNotice(std::string_view what) const {
    return std::string(ItemName(spec_.item)).append(what);
}
