#include "sample_provider/market.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Which oddities a stock's records have; they repeat in this order.
enum class Shape { Plain, NumbersAsStrings, UntidyTexts, MissingValues, NullSections };
constexpr int kShapeCount = 5;

Shape ShapeOf(int stock) {
    return static_cast<Shape>(stock % kShapeCount);
}

// Gives each named figure its own fixed value, whatever the order in which they are asked for.
class Dice {
public:
    Dice(uint64_t seed, int stock) : state_(Mix(Mix(seed) + stock)) {}

    Dice For(int part) const { return {state_, part}; }

    int64_t Between(std::string_view name, int64_t low, int64_t high) const {
        uint64_t value = state_;
        for (const char c : name) value = Mix(value + static_cast<unsigned char>(c));
        return low + static_cast<int64_t>(value % (high - low + 1));
    }

    std::string OneOf(std::string_view name, std::initializer_list<const char*> words) const {
        return words.begin()[Between(name, 0, std::ssize(words) - 1)];
    }

    // `low` and `high` count units of the last decimal.
    std::string Decimal(std::string_view name, int64_t low, int64_t high, size_t decimals = 2) const {
        const int64_t value = Between(name, low, high);
        std::string digits = std::to_string(std::abs(value));
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
        if (value < 0) digits.insert(0, 1, '-');
        return digits;
    }

private:
    // SplitMix64.
    static uint64_t Mix(uint64_t value) {
        value += 0x9E3779B97F4A7C15;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
        return value ^ (value >> 31);
    }

    uint64_t state_;
};

std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '\r' || c == '\n') {
            json += c == '\r' ? "\\r" : "\\n";
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string Object(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string json = "{";
    for (const auto& [name, value] : members) {
        json.append(json.size() > 1 ? "," : "").append(Quoted(name)).append(":").append(value);
    }
    return json + '}';
}

std::string ListOf(int count, const std::function<std::string(int)>& makeElement) {
    std::vector<std::string> elements;
    for (int index = 0; index < count; ++index) elements.push_back(makeElement(index));
    return JsonList(elements);
}

std::string Padded(int64_t value, size_t width) {
    std::string digits = std::to_string(value);
    return digits.insert(0, width - digits.size(), '0');
}

// 1,213,823,341
std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value);
    const int sign = value < 0;
    for (int at = static_cast<int>(digits.size()) - 3; at > sign; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string Number(Shape shape, const std::string& digits) {
    return shape == Shape::NumbersAsStrings ? Quoted(digits) : digits;
}

std::string NumberOrMissing(Shape shape, const std::string& digits, const char* missing) {
    return shape == Shape::MissingValues ? Quoted(missing) : Number(shape, digits);
}

std::string CompanyName(const Dice& dice) {
    return dice.OneOf("place", {"青岚", "云杉", "临溪", "望舒", "栖霞", "澄海", "沐阳", "松间"}) +
           dice.OneOf("trade", {"科技", "能源", "医药", "实业", "电子", "物流", "材料", "食品"});
}

std::string Holder(const Dice& dice, Shape shape, int rank) {
    // The second bytes of these two characters are those of "|" and of a backslash.
    const std::string name = shape == Shape::UntidyTexts && rank == 0 ? "東錦|控股\r\n集团" : CompanyName(dice);
    const bool changed = rank % 3 != 0;
    const std::string change =
        changed ? Grouped(dice.Between("zj", -9'000'000, 9'000'000)) : dice.OneOf("zj", {"不变", "新进"});
    return Object({
        {"mc", Quoted(std::to_string(rank + 1))},
        {"gdmc", Quoted(name + dice.OneOf("kind", {"有限公司", "投资基金", "资产管理计划"}))},
        {"gflx", Quoted("A股")},
        {"cgs", Quoted(Grouped(dice.Between("cgs", 1'000'000'000, 1'300'000'000) >> rank))},
        {"zltgbcgbl", Quoted(dice.Decimal("share", 4000 >> rank, 4800 >> rank) + "%")},
        {"zj", Quoted(shape == Shape::MissingValues && rank == 1 ? "--" : change)},
        {"bdbl", Quoted(changed ? (change[0] == '-' ? "-" : "") + dice.Decimal("bdbl", 1, 3000) + "%" : "--")},
    });
}

std::string HolderPeriod(const Dice& dice, Shape shape, int period) {
    const int holders = shape == Shape::UntidyTexts ? 11 : 10;
    return Object({{"rq", Quoted(std::to_string(2020 - period) + "-03-31")},
                   {"sdltgd", ListOf(holders, [&](int rank) { return Holder(dice.For(rank), shape, rank); })}});
}

std::string Unlock(const Dice& dice, int year) {
    return Object({
        {"jjsj", Quoted(std::to_string(2021 + year) + "-" + Padded(dice.Between("month", 1, 12), 2) + "-18")},
        {"jjsl", Quoted(dice.Decimal("jjsl", 100, 900'000) + "万")},
        {"jjgzltgbbl", Quoted(dice.Decimal("ratio", 1, 6000) + "%")},
        {"gplx", Quoted(dice.OneOf("gplx", {"定向增发机构配售股份", "首发原股东限售股份", "股权激励限售股份"}))},
    });
}

std::string Institutions(const Dice& dice, Shape shape, int kind) {
    constexpr const char* kKinds[] = {"基金", "保险", "券商", "QFII", "社保基金", "信托", "其他机构", "合计"};
    const auto figure = [&](const std::string& text) { return Quoted(shape == Shape::MissingValues ? "--" : text); };
    return Object({
        {"jglx", Quoted(kKinds[kind])},
        {"ccjs", figure(dice.Decimal("ccjs", 1, 900, 0))},
        {"ccgs", figure(dice.Decimal("ccgs", 100'000, 2'000'000'000, 0))},
        {"zltgbl", figure(dice.Decimal("zltgbl", 4000, 8000) + "%")},
        {"zltgbbl", figure(dice.Decimal("zltgbbl", 100, 4000) + "%")},
    });
}

std::string HolderStatistics(const Dice& dice) {
    return Object({
        {"gdrs", Quoted(dice.Decimal("gdrs", 100, 6000) + "万")},
        {"rjltg", Quoted(dice.Decimal("rjltg", 100, 900) + "万")},
        {"cmjzd", Quoted(dice.OneOf("cmjzd", {"非常集中", "较集中", "较分散", "非常分散"}))},
        {"gj", Quoted(dice.Decimal("gj", 200, 9000))},
    });
}

}  // namespace

SampleMarket::SampleMarket(int stockCount, uint64_t seed) : seed_(seed) {
    const int mainBoard = stockCount * 2 / 5;
    const int growthBoard = stockCount / 5;
    const std::pair<int, int> boards[] = {
        {1, mainBoard}, {300'001, growthBoard}, {600'000, stockCount - mainBoard - growthBoard}};
    for (const auto& [firstCode, count] : boards) {
        for (int offset = 0; offset < count; ++offset) codes_.push_back(Padded(firstCode + offset, 6));
    }
}

std::optional<int> SampleMarket::FindStock(std::string_view code) const {
    const auto found = std::lower_bound(codes_.begin(), codes_.end(), code);
    return found != codes_.end() && *found == code ? std::optional<int>(found - codes_.begin()) : std::nullopt;
}

bool SampleMarket::HasPreAnnouncement(int stock) const {
    return ShapeOf(stock) != Shape::NullSections;
}

bool SampleMarket::HasForecast(int stock) const {
    return ShapeOf(stock) != Shape::UntidyTexts;
}

std::string SampleMarket::Profile(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    std::string business = dice.OneOf("product", {"精密仪器", "特种玻璃", "中成药", "工业软件", "冷链设备", "调味品"}) +
                           dice.OneOf("work", {"的研发、生产和销售。", "的设计与制造。", "的批发、零售及售后服务。"});
    if (shape == Shape::UntidyTexts) business = " 東錦牌|" + business + "\r\n\r\n";
    const std::string themes = dice.OneOf("list", {"融资融券", "沪股通", "深股通"}) + " " +
                               dice.OneOf("theme", {"新能源", "国产芯片", "医疗器械", "乡村振兴", "智能制造"}) + " " +
                               dice.OneOf("region", {"长江三角", "西部开发", "粤港澳"});
    return Object({
        {"SECURITYCODE", Quoted(Code(stock))},
        {"SECURITYSHORTNAME", Quoted(CompanyName(dice))},
        {"MAINBUSIN", Quoted(shape == Shape::MissingValues ? "-" : business)},
        {"BK", shape == Shape::NullSections ? "null" : Quoted(themes)},
    });
}

std::string SampleMarket::MainForceCost(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    const int64_t price = dice.Between("price", 30'000, 900'000);
    const auto cost = [&](const char* name) { return dice.Decimal(name, price * 9 / 10, price * 11 / 10, 4); };
    return Object({
        {"TDate", Quoted("2020-04-30T00:00:00")},
        {"Code", Quoted(Code(stock))},
        {"Name", Quoted(CompanyName(dice))},
        {"New", Number(shape, cost("New"))},
        {"ChangePercent", Number(shape, dice.Decimal("ChangePercent", -1000, 1000))},
        {"PERation", NumberOrMissing(shape, dice.Decimal("PERation", 500, 9000), "-")},
        {"TurnoverRate", Number(shape, dice.Decimal("TurnoverRate", 10, 2000))},
        {"ZLCB", Number(shape, cost("ZLCB"))},
        {"JGCYD", NumberOrMissing(shape, dice.Decimal("JGCYD", 10'000, 600'000, 6), "-")},
        {"JGCYDType", Quoted(dice.OneOf("JGCYDType", {"不控盘", "轻度控盘", "中度控盘", "完全控盘"}))},
        {"ZLCB20R", Number(shape, cost("ZLCB20R"))},
        {"ZLCB60R", NumberOrMissing(shape, cost("ZLCB60R"), "-")},
        {"TotalScore", shape == Shape::NullSections ? "null" : Number(shape, dice.Decimal("Score", 40, 95, 0) + ".0")},
        {"Ranking", Number(shape, dice.Decimal("Ranking", 1, StockCount(), 0))},
    });
}

std::string SampleMarket::ShareholderResearch(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    const auto section = [&](int count, const std::function<std::string(int)>& makeElement) {
        return shape == Shape::NullSections ? "null" : ListOf(count, makeElement);
    };
    return Object({
        {"gdrs", section(10, [&](int period) { return HolderStatistics(dice.For(period)); })},
        {"sdltgd", ListOf(5, [&](int period) { return HolderPeriod(dice.For(period), shape, period); })},
        {"zlcc", section(8, [&](int kind) { return Institutions(dice.For(kind), shape, kind); })},
        {"xsjj",
         section(shape == Shape::MissingValues ? 0 : 2, [&](int year) { return Unlock(dice.For(year), year); })},
    });
}

std::string SampleMarket::PreAnnouncement(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    const int64_t profit = dice.Between("profit", -200, 900) * (shape == Shape::Plain ? 2'500'000 : 25'000);
    const int64_t growth = dice.Between("growth", -90, 300);
    return Object({
        {"scode", Quoted(Code(stock))},
        {"sname", Quoted(CompanyName(dice))},
        {"forecastl", NumberOrMissing(shape, std::to_string(profit), "")},
        {"forecastt", NumberOrMissing(shape, std::to_string(profit + std::abs(profit) / 5), "")},
        {"increasel", Number(shape, std::to_string(growth) + ".0")},
        {"increaset", NumberOrMissing(shape, std::to_string(growth + 20) + ".5", "")},
        {"yearearlier", Number(shape, dice.Decimal("yearearlier", -2'000'000'000, 20'000'000'000))},
        {"forecasttype", Quoted(profit < 0   ? "首亏"
                                : growth < 0 ? "预减"
                                             : "预增")},
        // From a Friday to a Monday.
        {"ndate", Quoted("2020-04-" + std::to_string(24 + stock % kShapeCount) + "T00:00:00")},
    });
}

std::string SampleMarket::Forecast(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    const auto eps = [&](const char* name) { return dice.Decimal(name, -500'000, 3'000'000, 6); };
    return Object({
        {"stockName", Quoted(CompanyName(dice))},
        {"stockCode", Quoted(Code(stock))},
        {"thisYearEps", Number(shape, eps("thisYear"))},
        {"nextYearEps", Number(shape, eps("nextYear"))},
        {"afterYearEps", NumberOrMissing(shape, eps("afterYear"), "")},
    });
}

std::string SampleMarket::HolderCountReport(int stock) const {
    const Dice dice(seed_, stock);
    const Shape shape = ShapeOf(stock);
    const int64_t holders = dice.Between("holders", 8000, 300'000);
    const int64_t change = dice.Between("change", -5000, 5000);
    return Object({
        {"SecurityCode", Quoted(Code(stock))},
        {"SecurityName", Quoted(CompanyName(dice))},
        {"HolderNum", Number(shape, std::to_string(holders) + ".0")},
        {"PreviousHolderNum", NumberOrMissing(shape, std::to_string(holders - change) + ".0", "")},
        {"HolderNumChange", NumberOrMissing(shape, std::to_string(change) + ".0", "")},
        {"HolderNumChangeRate", NumberOrMissing(shape, dice.Decimal("rate", -200'000, 200'000, 4), "-")},
        {"RangeChangeRate", NumberOrMissing(shape, dice.Decimal("range", -3000, 3000), "-")},
        {"EndDate", Quoted("2020-03-31T00:00:00")},
        {"PreviousEndDate", Quoted(shape == Shape::MissingValues ? "" : "2019-12-31T00:00:00")},
        {"HolderAvgCapitalisation", Number(shape, dice.Decimal("averageValue", 5'000'000, 90'000'000))},
        {"HolderAvgStockQuantity", Number(shape, dice.Decimal("averageShares", 200'000, 9'000'000))},
        {"TotalCapitalisation", Number(shape, dice.Decimal("value", 100'000'000'000, 9'000'000'000'000))},
        {"CapitalStock", Number(shape, dice.Decimal("shares", 80'000'000, 9'000'000'000, 0) + ".0")},
        {"NoticeDate", Quoted("2020-04-" + Padded(dice.Between("day", 1, 30), 2) + "T00:00:00")},
    });
}

std::string JsonList(const std::vector<std::string>& elements) {
    std::string json = "[";
    for (const std::string& element : elements) json.append(json.size() > 1 ? "," : "").append(element);
    return json + ']';
}
