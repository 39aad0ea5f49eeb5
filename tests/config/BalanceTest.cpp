// The balance table of assets/Configs/README.md, computed from the shipped tables.
//
// A small model of play: money flows in continuously from every spawner on a bench (egg price /
// spawn interval, no buffs, no ads, no gold eggs), actions take no time, and the player always
// takes the action that pays back fastest: stock an empty bench, buy the next bench, upgrade a
// spawner, swap a spawner for one of a better quality (selling the old one, which refunds 90% of
// its egg and all of its upgrades, and spending that on the new one's upgrades), or raise the egg
// shop's luck (counted as worth as much again as the income). The shop offers the best quality
// that has at least a tenth of its draw weight, bought as the first plain egg of that quality in
// the egg table, after as many refreshes as the weights make likely.
#include "config/ConfigManager.h"
#include "platform/engine/Resources.h"
#include "platform/lang/TypeName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using cfg::ConfigManager;
using cfg::EnumAddition;
using cfg::EnumEggType;
using cfg::EnumQuality;

namespace {

constexpr double kFirstSaleWalking = 30; // shop, refresh, bench, belt and sale office, in seconds
constexpr double kLuckWorth = 1.0;       // a level of shop luck counted as worth this share of the income
constexpr double kShopShare = 0.10;      // a quality is on offer once it has this share of the draw
const double kTwoTo64 = std::ldexp(1.0, 64);

double D(const ::BigInteger& value) {
    return value.ToDouble();
}

std::string Money(double value) {
    char text[32];
    if (value < 1e6)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

std::string Duration(double seconds) {
    char text[32];
    if (seconds < 120)
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    else if (seconds < 7200)
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60);
    else
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600);
    return text;
}

struct Spawner {
    const cfg::EggSpawnerData* data = nullptr;
    const cfg::EggData* egg = nullptr;
    int level = 1;
    double startsAt = 0; // incubation ends

    double Income(int atLevel) const {
        const auto& rows = data->LstLevelData;
        const auto& row = rows[std::min<std::size_t>(atLevel, rows.size() - 1)];
        return D(row.EggPrice) / std::max(row.SpawnInterval, 0.1f);
    }
    double Income() const { return Income(level); }
    int MaxLevel() const { return static_cast<int>(data->LstLevelData.size()) - 1; }
    double UpgradeCost() const { return D(data->LstLevelData[level].UpgradeCost); }
    bool CanUpgrade() const { return level < MaxLevel() && UpgradeCost() > 0; }
    // What the sale office pays for it: 90% of the egg and every upgrade paid.
    double SaleValue() const {
        double value = std::trunc(0.9 * D(egg->Price));
        for (int l = 1; l < level; ++l)
            value += D(data->LstLevelData[l].UpgradeCost);
        return value;
    }
};

struct BenchRow {
    int feature;
    double cost;
    std::string egg;
    double payback;
    double boughtAt;
};

struct Result {
    std::string firstEgg;
    double firstSale = 0;
    double firstSaleIncubation = 0;
    int firstBoxEggs = 0;
    double firstSaleInterval = 0;
    std::vector<BenchRow> benches;
    double passes64At = -1;
    std::string passes64While;
    double firstCostAbove64At = -1;
    std::string firstCostAbove64;
    double finishedAt = -1; // every bench bought, every spawner and the shop at the top
};

class Model {
public:
    explicit Model(const ConfigManager& config) : config_(config) {
        for (const cfg::ProductionLineData* line : Sorted(config.GetProductionLineData()))
            for (const cfg::WorkbenchData& bench : line->LstWorkbenchData)
                benchCosts_.push_back(D(bench.BuildCost));
        shop_ = config.GetEggShopLevelData();
        money_ = D(config.GetStageData().InitMoney);
    }

    Result Run() {
        Result result;
        FirstSale(result);
        benches_.assign(1, std::nullopt); // bench 0 is unlocked at start-up
        bool going = true;
        for (int steps = 0; going && steps < 1000000 && time_ < 2000 * 3600.0; ++steps)
            going = Step(result);
        if (!going && benches_.size() == benchCosts_.size()) result.finishedAt = time_;
        return result;
    }

private:
    struct Action {
        enum Kind { Stock, Bench, Upgrade, Swap, Shop } kind;
        double cost;
        double payback;
        std::size_t bench = 0;
    };

    static std::vector<const cfg::ProductionLineData*>
    Sorted(std::vector<const cfg::ProductionLineData*> lines) {
        std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
        return lines;
    }

    // The first task fixes the first egg; the model starts with it.
    const cfg::EggData* FirstEgg() const {
        for (const cfg::TaskData* task : config_.GetTaskData())
            for (const cfg::CommandData& command : task->LstCommand) {
                if (command.Name != "EggShop.SetEgg") continue;
                std::stringstream in(command.Args);
                std::string index, type, addition;
                std::getline(in, index, ',');
                std::getline(in, type, ',');
                std::getline(in, addition, ',');
                EnumEggType t{};
                EnumAddition a{};
                if (::EnumTryParse(type, t) && ::EnumTryParse(addition, a)) return config_.GetEggData(t, a);
            }
        return Offer().egg;
    }

    void FirstSale(Result& result) {
        const cfg::EggData* egg = FirstEgg();
        Spawner s{config_.GetEggSpawnerData(egg->Type, egg->Addition), egg, 1, 0};
        const auto& row = s.data->LstLevelData[1];
        // A full box holds 18 models, each standing for the line's eggs per model.
        result.firstEgg = egg->Name;
        result.firstBoxEggs = 18 * config_.GetEggCountPerModel(0);
        result.firstSaleIncubation = egg->IncubationTime;
        result.firstSaleInterval = row.SpawnInterval;
        result.firstSale = kFirstSaleWalking + egg->IncubationTime + result.firstBoxEggs * row.SpawnInterval;
    }

    struct EggOffer {
        const cfg::EggData* egg = nullptr;
        double cost = 0; // price and the refreshes it takes to see it
    };

    EggOffer Offer() const {
        const cfg::EggShopLevelData& row = *shop_[std::min<std::size_t>(shopLevel_, shop_.size() - 1)];
        double total = 0;
        for (const auto& q : row.EggRefreshData.LstQualityData)
            total += std::max(q.Weight, 0.0f);
        EggOffer best;
        for (const auto& q : row.EggRefreshData.LstQualityData) {
            if (q.Weight < kShopShare * total) continue;
            const cfg::EggData* egg = nullptr;
            for (const EnumEggType type : config_.GetEggTypesByQuality(q.Quality))
                if ((egg = config_.GetEggData(type, EnumAddition::None))) break;
            if (!egg || (best.egg && egg->Quality <= best.egg->Quality)) continue;
            double plain = 0, additions = 0;
            for (const auto& a : q.LstAdditionData) {
                additions += std::max(a.Weight, 0.0f);
                if (a.Addition == EnumAddition::None) plain += std::max(a.Weight, 0.0f);
            }
            const double refreshes = total / q.Weight * (plain > 0 ? additions / plain : 1);
            best = {egg, D(egg->Price) + refreshes * D(row.RefreshCost)};
        }
        return best;
    }

    Spawner New(const EggOffer& offer) const {
        return {config_.GetEggSpawnerData(offer.egg->Type, offer.egg->Addition), offer.egg, 1,
                time_ + offer.egg->IncubationTime};
    }

    // Money spent on a spawner's upgrades from level 1 to its level.
    static double UpgradesTo(const Spawner& s) {
        double total = 0;
        for (int l = 1; l < s.level; ++l)
            total += D(s.data->LstLevelData[l].UpgradeCost);
        return total;
    }

    // A new spawner of the offered egg, upgraded as far as selling the old one pays for.
    Spawner Swapped(const EggOffer& offer, const Spawner& old) const {
        Spawner s = New(offer);
        double left = old.SaleValue() - offer.cost;
        while (s.CanUpgrade() && s.UpgradeCost() <= left) {
            left -= s.UpgradeCost();
            ++s.level;
        }
        return s;
    }

    double Income() const {
        double income = 0;
        for (const auto& bench : benches_)
            if (bench && bench->startsAt <= time_) income += bench->Income();
        return income;
    }

    std::vector<Action> Actions() const {
        std::vector<Action> actions;
        const EggOffer offer = Offer();
        const double newIncome = New(offer).Income();
        const double income = Income();
        for (std::size_t b = 0; b < benches_.size(); ++b) {
            if (!benches_[b]) {
                actions.push_back({Action::Stock, offer.cost, 0, b});
                continue;
            }
            const Spawner& s = *benches_[b];
            if (s.CanUpgrade())
                actions.push_back({Action::Upgrade, s.UpgradeCost(),
                                   s.UpgradeCost() / (s.Income(s.level + 1) - s.Income()), b});
            if (offer.egg->Quality > s.egg->Quality) {
                const Spawner swapped = Swapped(offer, s);
                if (swapped.Income() > s.Income()) {
                    const double net = std::max(offer.cost + UpgradesTo(swapped) - s.SaleValue(), 0.0);
                    actions.push_back({Action::Swap, net, net / (swapped.Income() - s.Income()), b});
                }
            }
        }
        if (benches_.size() < benchCosts_.size()) {
            const double cost = benchCosts_[benches_.size()] + offer.cost;
            actions.push_back({Action::Bench, cost, cost / newIncome, benches_.size()});
        }
        if (!upgradingShop_ && shopLevel_ + 1 < shop_.size() && income > 0) {
            const double cost = D(shop_[shopLevel_]->UpgradeCost);
            actions.push_back({Action::Shop, cost, cost / (kLuckWorth * income)});
        }
        return actions;
    }

    // Advances the clock by `dt`, or less when the income changes on the way.
    void Wait(double dt) {
        double step = dt;
        if (upgradingShop_) step = std::min(step, shopDoneAt_ - time_);
        for (const auto& bench : benches_)
            if (bench && bench->startsAt > time_) step = std::min(step, bench->startsAt - time_);
        money_ += Income() * step;
        time_ += step;
        if (upgradingShop_ && time_ >= shopDoneAt_) {
            upgradingShop_ = false;
            ++shopLevel_;
        }
        for (auto& bench : benches_)
            if (bench && bench->startsAt <= time_) bench->startsAt = 0;
    }

    std::string Describe(const Action& a) const {
        const EggOffer offer = Offer();
        switch (a.kind) {
        case Action::Upgrade: {
            const Spawner& s = *benches_[a.bench];
            return "upgrading " + ::EnumToString(s.egg->Quality) + " spawners to level " +
                   std::to_string(s.level + 1);
        }
        case Action::Bench:
            return "buying bench " + std::to_string(a.bench);
        case Action::Shop:
            return "raising the shop's luck to level " + std::to_string(shopLevel_ + 1);
        default:
            return "stocking benches with " + ::EnumToString(offer.egg->Quality) + " eggs";
        }
    }

    bool Step(Result& result) {
        const std::vector<Action> actions = Actions();
        if (actions.empty()) {
            if (!upgradingShop_) return false; // everything is bought and at its top level
            Wait(shopDoneAt_ - time_);
            return true;
        }
        const Action a =
            *std::min_element(actions.begin(), actions.end(),
                              [](const Action& x, const Action& y) { return x.payback < y.payback; });
        if (money_ + 1e-9 * a.cost < a.cost) {
            const double income = Income();
            if (income <= 0 && !upgradingShop_) {
                bool pending = false;
                for (const auto& bench : benches_)
                    pending = pending || (bench && bench->startsAt > time_);
                if (!pending) return false; // stuck: nothing earns and nothing will
            }
            Wait(income > 0 ? (a.cost - money_) / income : std::numeric_limits<double>::infinity());
            if (income > 0 && money_ < a.cost && money_ > a.cost * (1 - 1e-9)) money_ = a.cost;
            return true; // the income may have changed on the way: decide again
        }
        if (a.cost > kTwoTo64 && result.firstCostAbove64At < 0) {
            result.firstCostAbove64At = time_;
            result.firstCostAbove64 = Describe(a);
        }
        if (money_ >= kTwoTo64 && result.passes64At < 0) {
            result.passes64At = time_;
            result.passes64While = Describe(a);
        }
        money_ -= a.cost;
        const EggOffer offer = Offer();
        switch (a.kind) {
        case Action::Stock:
            benches_[a.bench] = New(offer);
            break;
        case Action::Bench: {
            const Spawner s = New(offer);
            result.benches.push_back({2000 + static_cast<int>(a.bench), benchCosts_[a.bench],
                                      s.egg->Name + " (" + ::EnumToString(s.egg->Quality) + ")",
                                      a.cost / s.Income(), time_});
            benches_.push_back(s);
            break;
        }
        case Action::Upgrade:
            ++benches_[a.bench]->level;
            break;
        case Action::Swap: {
            const Spawner swapped = Swapped(offer, *benches_[a.bench]);
            money_ += a.cost - (offer.cost + UpgradesTo(swapped) - benches_[a.bench]->SaleValue());
            benches_[a.bench] = swapped;
            break;
        }
        case Action::Shop:
            upgradingShop_ = true;
            shopDoneAt_ = time_ + shop_[shopLevel_]->UpgradeTime;
            break;
        }
        return true;
    }

    const ConfigManager& config_;
    std::vector<double> benchCosts_;
    std::vector<const cfg::EggShopLevelData*> shop_;
    std::vector<std::optional<Spawner>> benches_;
    std::size_t shopLevel_ = 0;
    bool upgradingShop_ = false;
    double shopDoneAt_ = 0;
    double time_ = 0;
    double money_ = 0;
};

std::string Table(const Result& r) {
    std::ostringstream out;
    out << "First sale: " << Duration(r.firstSale) << " (" << Duration(kFirstSaleWalking)
        << " of walking and the shop's machine, " << Duration(r.firstSaleIncubation) << " incubating a "
        << r.firstEgg << ", one full box of " << r.firstBoxEggs << " eggs at one every "
        << r.firstSaleInterval << " s).\n\n";
    out << "| Bench | Feature | Build cost | Stocked with | Payback | Bought after |\n";
    out << "|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < r.benches.size(); ++i) {
        const BenchRow& b = r.benches[i];
        out << "| " << b.feature - 2000 + 1 << " | " << b.feature << " | " << Money(b.cost) << " | " << b.egg
            << " | " << Duration(b.payback) << " | " << Duration(b.boughtAt) << " |\n";
    }
    out << "\nMoney in hand passes 2^64: ";
    if (r.passes64At < 0)
        out << "never.\n";
    else
        out << "after " << Duration(r.passes64At) << " of play, while " << r.passes64While << ".\n";
    out << "First price above 2^64: ";
    if (r.firstCostAbove64At < 0)
        out << "none.\n";
    else
        out << "after " << Duration(r.firstCostAbove64At) << ", " << r.firstCostAbove64 << ".\n";
    out << "Everything bought and at its top level: ";
    if (r.finishedAt < 0)
        out << "not within the model's limit.\n";
    else
        out << "after " << Duration(r.finishedAt) << ".\n";
    return out.str();
}

std::string ReadmeBlock() {
    std::ifstream in(std::string(HATCH_ASSETS_DIR) + "/Configs/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::string begin = "<!-- balance:begin -->\n", end = "<!-- balance:end -->";
    const auto b = all.find(begin), e = all.find(end);
    if (b == std::string::npos || e == std::string::npos || e < b) return "";
    return all.substr(b + begin.size(), e - b - begin.size());
}

} // namespace

TEST(Balance, ShippedTablesPlayAsDesigned) {
    Resources::SetRoot(HATCH_ASSETS_DIR);
    const Result result = Model(ConfigManager::inst()).Run();
    const std::string table = Table(result);

    EXPECT_GE(result.firstSale, 60.0);
    EXPECT_LE(result.firstSale, 180.0);
    EXPECT_EQ(result.benches.size() + 1, 12u) << "the model should buy every bench";
    for (const BenchRow& b : result.benches)
        EXPECT_LE(b.payback, 10 * 60.0) << "bench " << b.feature;
    EXPECT_GE(result.passes64At, 0.0) << "money should pass 64 bits late in the game";

    EXPECT_EQ(ReadmeBlock(), table)
        << "assets/Configs/README.md is out of date; its balance block should read:\n"
        << table;
}
