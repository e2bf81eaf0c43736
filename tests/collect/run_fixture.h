// A program folder, a screen and a provider for runs of the dispatcher.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "collect/dispatcher.h"
#include "collect/fake_screen.h"
#include "sample_provider/market.h"
#include "support/sample_run.h"
#include "support/temp_folder.h"

// Requests go to the sample market, with no network between, unless a test answers them itself.
struct TestRun {
    explicit TestRun(int stocks = kSampleRunStocks);

    // Ticks the items and presses Start.
    void Start(std::initializer_list<Item> items);
    void StartEverything();

    // Answers URLs that contain `part`; with `occurrence`, only that one of them (from 1). The body is sent as it is.
    void AnswerRaw(std::string part, HttpReply reply, int occurrence = 0);
    // A JSON text in which ' stands for ", sent as UTF-8.
    void Answer(std::string part, std::string_view json, int occurrence = 0);
    void Fail(std::string part, int occurrence = 0) { AnswerRaw(std::move(part), {}, occurrence); }

    // Gives the provider's list for an item exactly these records, written as for Answer.
    void ServeRecords(Item item, const std::vector<std::string>& records);

    // The results as lines of all five columns.
    std::vector<std::string> ResultLines() const;

    TempFolder folder;
    FakeScreen screen;
    SampleMarket market;
    std::vector<std::string> urls;
    HttpGetter get = [this](const std::string& url) { return Reply(url); };
    Dispatcher dispatcher{screen, folder.Path(), [this](const std::string& url) { return get(url); }};

private:
    struct Override {
        std::string part;
        HttpReply reply;
        int occurrence = 0;
        int seen = 0;
    };
    HttpReply Reply(const std::string& url);

    std::vector<Override> overrides_;
};

inline constexpr const char* kQuoteToken = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kListToken = "fedcba9876543210fedcba9876543210";

inline constexpr Item kAllItems[] = {Item::MainBusiness,    Item::ConceptThemes,   Item::MainForceCost,
                                     Item::Holders,         Item::ProfitGap,       Item::Forecast,
                                     Item::EarningsPreview, Item::ShareholderCount};

// Replaces ' by ", which keeps JSON in tests readable.
std::string Json(std::string_view text);
