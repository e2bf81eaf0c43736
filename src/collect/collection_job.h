// The frame that every collection job runs in: marking the item's row, progress, stopping, completion and the files.
// A job itself only says how it differs (JobSpec) and turns replies into rows.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "collect/extern_data.h"
#include "collect/http_reply.h"
#include "collect/job_screen.h"
#include "collect/json_object.h"
#include "collect/settings.h"

// The items of the row combos.
inline constexpr int kFormulaSelection = 1;
inline constexpr int kDownloadSelection = 2;

struct JobContext {
    JobScreen& screen;
    const std::filesystem::path& folder;
    const HttpGetter& get;
    int checkedCount = 0;         // the items that were ticked when the run began
    std::string& exchangePrefix;  // of the last stock whose exchange was known, also from an earlier run
};

// The records that the provider announces for one pass.
struct RecordTotal {
    std::string text;
    bool reliable = true;  // false when it is only what the arithmetic made of failed requests
};

// The total of a list from its page count and the records at `path` of its last page.
RecordTotal TotalOfPages(std::string_view pages, int pageSize, const JsonObject& lastPage, std::string_view path = {});

// A code that begins with 6 or 9 is in market "1", one with 0 or 3 in market "0". The rules differ in the rest.
enum class MarketRule {
    EndOnOthers,  // any other code ends the job
    ByDigit,      // 2, and a character that is no digit, give "0"; other digits give no market
    ByCharacter,  // 2 gives "0"; anything else gives no market
};

class CollectionJob;

struct JobSpec {
    Item item;
    std::string_view fileName;
    std::string_view notice;
    std::string_view emptyNotice;  // for a provider that has nothing; not every job has one
    std::vector<std::string ProviderSettings::*> hosts;
    MarketRule marketRule = MarketRule::ByDigit;

    int passes = 1;
    std::function<RecordTotal(CollectionJob&)> collectPass;

    // Items with column settings take their number from the item table and their columns from the user instead.
    int firstDataNumber = 0;
    int dataNumbersPerPass = 0;

    // The row's combo. A selection of 0 leaves it as it is.
    bool hidesCombo = true;
    bool alwaysShowsComboAgain = false;
    int startSelection = 0;
    int doneSelection = 0;
    // With 全选 the job writes its file in any case and selects this. Anything but the formula is a job that follows.
    int selectAllSelection = 0;

    std::string_view doneState;
    bool resetsRowWithoutResults = false;
    bool unticksAllRows = false;
    bool updatesExternData = true;
    std::chrono::milliseconds updateWait{3000};
};

class CollectionJob {
public:
    CollectionJob(const JobContext& context, JobSpec spec);

    // Returns when the item is complete, stopped or given up.
    void Run();

    // The rest is for the passes.

    JobScreen& Screen() const { return screen_; }
    const ProviderSettings& Provider() const { return provider_; }
    int Pass() const { return pass_; }  // from 1

    // The item's number, or the `index`th (from 0) of this pass's fixed numbers.
    std::string DataNumber(int index = 0) const;

    // The body of the reply; empty after a failed exchange or an error status.
    std::string Fetch(const std::string& url) const;
    // A UTF-8 reply as a document; null or no value when there is none.
    JsonObject FetchJson(const std::string& url) const;

    // Only the first pass starts afresh.
    void ClearListsInFirstPass();

    // Counts and visits the children of `records`, with progress. False when the job must not go on.
    bool Walk(const JsonValue& records, const RecordTotal& total, const std::function<void(const JsonValue&)>& visit);

    // Fills in the market.
    void AddRow(DataRow row);

    // The stock's data could not be fetched in this pass, so its stored lines are to stay.
    void NoteFailedStock(const std::string& code);

private:
    bool Prepare();
    void BeginPass();
    void ShowProgress(double total, const std::string& totalText);

    void Complete(const RecordTotal& total);
    std::string CompletionNotice(const RecordTotal& total) const;
    void ResetRow();
    void SetRowState(std::string_view state);
    void Untick();

    // These return false once they have ended the job, after a stop or a failed write.
    bool ContinueUnlessStopped();
    bool Wait(std::chrono::milliseconds time);
    bool Store();
    bool AutoExportItemFile(bool updateExternData = false);
    bool ChainNextJob();

    std::string ItemNotice(std::string_view what) const;

    const JobContext& context_;
    JobScreen& screen_;
    const JobSpec spec_;
    const int row_;
    ProviderSettings provider_;
    std::string tableNumber_;
    PurgeRule purge_;
    std::set<std::string> failedStocks_;
    int pass_ = 0;
    int recordsDone_ = 0;
    bool hasRows_ = false;
    bool metForeignCode_ = false;
};
