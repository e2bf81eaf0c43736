// An invented stock market. Every figure follows from the seed and the stock's index (from 0), so nothing is stored.
//
// Records are JSON in GBK, as untidy as real ones. Any five stocks in a row show every oddity: numbers as strings,
// "", "-" and "--" for missing values, null sections, an eleventh holder, and "|" and line breaks inside texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SampleMarket {
public:
    static constexpr int kMaxStocks = 200'000;  // more would not fit into six-digit codes

    SampleMarket(int stockCount, uint64_t seed);

    int StockCount() const { return static_cast<int>(codes_.size()); }
    const std::string& Code(int stock) const { return codes_[stock]; }
    std::optional<int> FindStock(std::string_view code) const;

    // Four stocks in five have each.
    bool HasPreAnnouncement(int stock) const;
    bool HasForecast(int stock) const;

    std::string Profile(int stock) const;
    std::string MainForceCost(int stock) const;
    std::string ShareholderResearch(int stock) const;
    std::string PreAnnouncement(int stock) const;
    std::string Forecast(int stock) const;
    std::string HolderCountReport(int stock) const;

private:
    std::vector<std::string> codes_;  // ascending
    uint64_t seed_;
};

// The JSON texts between brackets, joined by ",".
std::string JsonList(const std::vector<std::string>& elements);
