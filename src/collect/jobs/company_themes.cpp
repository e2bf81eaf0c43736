// 主营业务 and 概念题材: two texts of the same paged list, whose replies are GBK as they arrive.
#include <map>

#include "collect/jobs/jobs.h"
#include "collect/jobs/provider_lists.h"
#include "collect/text.h"

namespace {

using ThemeMaker = std::string (*)(const JsonValue& stock);

// These replace whatever the provider sends.
const std::map<std::string, std::string_view> kStoredMainBusiness = {
    {"601088",
     "在中国从事煤炭生产及销售、发电及售电和提供运输服务。 "
     "主要业务为煤炭生产、销售,电力生产、热力生产和供应,相关铁路、港口等运输服务。"},
    {"603227",
     "工业炸药、工业雷管、工业索类火工品等民用爆炸物品的研发、生产、销售(流通)、运输,"
     "以及为客户提供爆破工程的整体解决方案等相关服务。"},
    {"300502", "专注于光通信领域传输和接入技术的高新技术企业,专业从事 光模块的研发及制造。"},
    {"601211",
     "证券经纪;证券自营;证券承销与保荐;证券投资咨询;与证券交易、证券投资活动有关的财务顾问;融资融券业务;"
     "证券投资基金代销;代销金融产品业务;为期货公司提供中间介绍业务;股票期权做市业务;中国证监会批准的其他业务。"},
    {"603588",
     "固体废物污染防治技术研究和应用的高新技术企业之一,通过对各类生态屏障体系和污染治理系统的构建和实施,"
     "致力于在垃圾处理、矿山能源、煤化工、石油化工、水利生态和环境修复等领域提供固体废物污染防治系统解决方案"
     "和工程承包服务,旨在打造成为行业领先的固废治理综合解决方案提供商。"},
};

std::string MainBusinessTheme(const JsonValue& stock) {
    const auto stored = kStoredMainBusiness.find(stock.GetText("SECURITYCODE"));
    if (stored != kStoredMainBusiness.end()) return std::string(stored->second);
    const std::string text = ReplaceMany(stock.GetText("MAINBUSIN"), {{" ", ""}}, {.count = 1});
    return ReplaceMany(text, {{"\r\n", ""}, {"\r\n", ""}}, {.count = 2});
}

std::string ConceptTheme(const JsonValue& stock) {
    return ReplaceMany(stock.GetText("BK"), {{" ", ","}});
}

RecordTotal CollectPages(CollectionJob& job, ThemeMaker makeTheme) {
    const auto fetchPage = [&](int page, int pageSize) {
        return job.Fetch("http://" + job.Provider().dataHost +
                         "/gstc/search.ashx?SortType=SECURITYCODE&SortRule=1&PageIndex=" + std::to_string(page) +
                         "&PageSize=" + std::to_string(pageSize));
    };
    const auto addRow = [&](const JsonValue& stock) {
        job.AddRow({.code = stock.GetText("SECURITYCODE"), .dataNumber = job.DataNumber(), .theme = makeTheme(stock)});
    };

    const RecordTotal total = {FirstSubMatch(R"("TotalCount":(\S*?),)", fetchPage(1, 20))};
    job.ClearListsInFirstPass();
    for (int page = 1;; ++page) {
        JsonObject stocks;
        stocks.Parse(TextBetween(fetchPage(page, 100), "\"Data\":", ",\"Status\":0"));
        if (stocks.Count() < 1 || !job.Walk(stocks.Document(), total, addRow)) return total;
    }
}

JobSpec ThemeJob(Item item, std::string_view fileName, std::string_view notice, ThemeMaker makeTheme) {
    return {.item = item,
            .fileName = fileName,
            .notice = notice,
            .hosts = {&ProviderSettings::dataHost},
            .marketRule = MarketRule::EndOnOthers,
            .collectPass = [=](CollectionJob& job) { return CollectPages(job, makeTheme); },
            .startSelection = kDownloadSelection,
            .doneSelection = kFormulaSelection};
}

}  // namespace

void CollectMainBusiness(const JobContext& context) {
    CollectionJob(context, ThemeJob(Item::MainBusiness, "主营业务.txt", "主营业务数据更新完毕", MainBusinessTheme))
        .Run();
}

void CollectConceptThemes(const JobContext& context) {
    JobSpec spec = ThemeJob(Item::ConceptThemes, "概念题材.txt", "概念题材数据更新完毕", ConceptTheme);
    spec.resetsRowWithoutResults = true;
    spec.updateWait = std::chrono::milliseconds(2000);
    CollectionJob(context, spec).Run();
}
