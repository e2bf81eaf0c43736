// 流通股东: four variants that each go twice through all stocks, with one request for each stock.
#include <algorithm>
#include <array>

#include "collect/http_text.h"
#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/numbers.h"
#include "collect/text.h"

namespace {

// What TDX shows of one data number. A stock's entries take the pass's numbers in order.
struct Entry {
    std::string text;
    std::string value = "0.000";
};
using Entries = std::vector<Entry>;
using RowMaker = Entries (*)(const JsonValue& reply);

constexpr size_t kTopHolderCount = 10;

// In 万股.
std::string HoldingValue(std::string_view shares) {
    return NumberText(RoundTo(TextToNumber(ReplaceMany(shares, {{",", ""}})) / 10000, 2));
}

std::string ChangeText(const JsonValue& holder) {
    const std::string change = holder.GetText("zj");
    if (change == "不变" || change == "新进") return change;
    const double direction = TextToNumber(change.substr(0, 3));
    if (direction == 0) return {};
    return (direction > 0 ? "增加 " : "减少 ") + HoldingValue(change) + "万股 " + holder.GetText("bdbl");
}

// Holders that tie can make the list longer, but an eleventh would take a number that belongs to other data.
Entries ForTopHolders(const JsonValue& reply, Entry (*makeEntry)(const JsonValue& holder)) {
    const JsonValue& holders = reply.At("sdltgd[0].sdltgd");
    Entries entries;
    for (size_t index = 0; index < std::min(holders.ChildCount(), kTopHolderCount); ++index) {
        entries.push_back(makeEntry(holders.ChildAt(index)));
    }
    return entries;
}

Entries CollectTopHoldersPass1(const JsonValue& reply) {
    return ForTopHolders(reply, [](const JsonValue& holder) {
        return Entry{holder.GetText("gdmc"), HoldingValue(holder.GetText("cgs"))};
    });
}

Entries CollectTopHoldersPass2(const JsonValue& reply) {
    return ForTopHolders(reply, [](const JsonValue& holder) {
        return Entry{ChangeText(holder), holder.GetText("zltgbcgbl")};
    });
}

Entries CollectShareUnlocksPass1(const JsonValue& reply) {
    const std::string amount = reply.GetText("xsjj[0].jjsl");
    return {{amount.empty() ? "该公司暂无限售解禁" : reply.GetText("xsjj[0].jjsj")}, {amount}};
}

Entries CollectShareUnlocksPass2(const JsonValue& reply) {
    return {{reply.GetText("xsjj[0].jjgzltgbbl")}, {reply.GetText("xsjj[0].gplx")}};
}

Entries CollectInstitutionHoldingsPass1(const JsonValue& reply) {
    return {{reply.GetText("zlcc[7].ccgs")}, {reply.GetText("zlcc[7].ccjs")}};
}

Entries CollectInstitutionHoldingsPass2(const JsonValue& reply) {
    return {{reply.GetText("zlcc[7].zltgbbl")}, {reply.GetText("zlcc[7].zltgbl")}};
}

Entries CollectHolderStatsPass1(const JsonValue& reply) {
    return {{reply.GetText("gdrs[0].gdrs")}, {reply.GetText("gdrs[0].rjltg")}};
}

Entries CollectHolderStatsPass2(const JsonValue& reply) {
    return {{reply.GetText("gdrs[0].gj")}, {reply.GetText("gdrs[0].cmjzd")}};
}

void CollectStock(CollectionJob& job, const std::string& code, RowMaker makeRows, std::string& exchangePrefix) {
    if (code.starts_with('6') || code.starts_with('9')) exchangePrefix = "sh";
    if (code.starts_with('0') || code.starts_with('2') || code.starts_with('3')) exchangePrefix = "sz";
    const JsonObject reply =
        job.FetchJson("http://" + job.Provider().profileHost +
                      "/ShareholderResearch/ShareholderResearchAjax?code=" + exchangePrefix + EncodeQueryValue(code));
    if (reply.TypeOf("") != JsonType::Object) return job.NoteFailedStock(code);

    int index = 0;
    for (auto& [text, value] : makeRows(reply.Document())) {
        job.AddRow(
            {.code = code, .dataNumber = job.DataNumber(index++), .date = std::move(text), .theme = std::move(value)});
        job.Screen().Pump();
    }
}

struct Variant {
    std::string_view fileName;
    std::string_view notice;
    int selection = 0;
    int nextSelection = 0;
    int firstDataNumber = 0;
    int dataNumbersPerPass = 2;
    std::array<RowMaker, 2> passes;
    bool resetsRowWithoutResults = false;
};

void CollectVariant(const JobContext& context, const Variant& variant) {
    const auto collectPass = [&](CollectionJob& job) {
        return WalkList(job, FetchStockList(job), [&](const JsonValue& stock) {
            CollectStock(job, stock.GetText("Code"), variant.passes[job.Pass() - 1], context.exchangePrefix);
        });
    };
    const JobSpec spec = {
        .item = Item::Holders,
        .fileName = variant.fileName,
        .notice = variant.notice,
        .hosts = {&ProviderSettings::quoteHost, &ProviderSettings::dataCenterHost, &ProviderSettings::profileHost},
        .marketRule = MarketRule::ByCharacter,
        .passes = static_cast<int>(variant.passes.size()),
        .collectPass = collectPass,
        .firstDataNumber = variant.firstDataNumber,
        .dataNumbersPerPass = variant.dataNumbersPerPass,
        .startSelection = variant.selection,
        .selectAllSelection = variant.nextSelection,
        .resetsRowWithoutResults = variant.resetsRowWithoutResults};
    CollectionJob(context, spec).Run();
}

}  // namespace

void CollectTopHolders(const JobContext& context) {
    CollectVariant(context, {.fileName = "流通股东(指标).txt",
                             .notice = "流通股东数据更新完毕",
                             .selection = kTopHoldersSelection,
                             .nextSelection = kShareUnlocksSelection,
                             .firstDataNumber = 201,
                             .dataNumbersPerPass = kTopHolderCount,
                             .passes = {CollectTopHoldersPass1, CollectTopHoldersPass2}});
}

void CollectShareUnlocks(const JobContext& context) {
    CollectVariant(context, {.fileName = "流通股东(限售解禁).txt",
                             .notice = "限售解禁数据更新完毕",
                             .selection = kShareUnlocksSelection,
                             .nextSelection = kInstitutionHoldingsSelection,
                             .firstDataNumber = 221,
                             .passes = {CollectShareUnlocksPass1, CollectShareUnlocksPass2},
                             .resetsRowWithoutResults = true});
}

void CollectInstitutionHoldings(const JobContext& context) {
    CollectVariant(context, {.fileName = "流通股东(机构持股).txt",
                             .notice = "机构持股数据更新完毕",
                             .selection = kInstitutionHoldingsSelection,
                             .nextSelection = kHolderStatsSelection,
                             .firstDataNumber = 225,
                             .passes = {CollectInstitutionHoldingsPass1, CollectInstitutionHoldingsPass2}});
}

void CollectHolderStats(const JobContext& context) {
    CollectVariant(context, {.fileName = "流通股东(股东户数).txt",
                             .notice = "股东人数数据更新完毕",
                             .selection = kHolderStatsSelection,
                             .nextSelection = kFormulaSelection,
                             .firstDataNumber = 229,
                             .passes = {CollectHolderStatsPass1, CollectHolderStatsPass2}});
}
