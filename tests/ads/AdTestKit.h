/*
 * Runs the ad core with no network, real clock or main loop behind it. SetUp fills ADUtil's static
 * hooks with lambdas, most of which write to or read from the fixture's members. Work the core
 * hands to the main thread waits in a queue until the test calls Pump, and At sets the time. A
 * test deploys JSON, looks up units, groups and scenes by code, answers as the network on a
 * FakeUnit, and then reads the collected events. Since some hooks capture the fixture, ResetAll
 * runs both before and after a test.
 */
#pragma once
// A manual ad clock, a manual main-thread runner, a capturing collector and fake units, for the
// tests of the ad layer's core.
#include "ads/core/ADGroup.h"
#include "ads/core/ADSceneBase.h"
#include "ads/core/ADUnitBase.h"
#include "ads/core/ADUtil.h"
#include "ads/core/AdCfg.h"
#include "ads/core/AdMonitor.h"
#include "ads/core/AdReqCenter.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace adtest {

// One call of the collect hook. SetUp fills it by position, so the fields must keep the order of
// the hook's parameters; two strings swapped here would still compile.
struct CollectedEvent {
    std::string strEvent, source, unit, reason;
    double loadSec;
    std::int64_t game, fcnt, ftotal;
    std::string scene, group;
    int adType, paidType;
    double paidValue;
};

// Loads and shows nothing by itself; the test answers for the network.
class FakeUnit : public Ad::ADUnitBase {
public:
    int loads = 0;
    int shows = 0;
    bool refuseShow = false;
    void LoadAd() override {
        ADUnitBase::LoadAd();
        ++loads;
    }
    void Show() override {
        // Leaves before the base class is told, so a refused show raises neither the counter nor
        // an impression.
        if (refuseShow) return OnError("check show error");
        ADUnitBase::Show();
        ++shows;
        OnImpression();
    }
};

class AdCoreTest : public ::testing::Test {
protected:
    std::deque<std::function<void()>> runner;
    std::vector<CollectedEvent> events;
    // A key the test has not set reads as 0, because the hook uses operator[].
    std::map<std::string, int> dailyCounts;
    // Saved keys in call order, repeats included; saving does not raise dailyCounts.
    std::vector<std::string> dailySaves;

    void SetUp() override {
        ResetAll();
        Ad::ADUtil::calleeMainThread = [this](std::function<void()> a) { runner.push_back(std::move(a)); };
        Ad::ADUtil::calleeADDataCollect = [this](const std::string& e, const std::string& s, const std::string& u,
                                                 const std::string& r, double l, std::int64_t g, std::int64_t fc,
                                                 std::int64_t ft, const std::string& sc, const std::string& gr,
                                                 int at, int pt, double pv) {
            events.push_back({e, s, u, r, l, g, fc, ft, sc, gr, at, pt, pv});
        };
        Ad::ADUtil::calleeGenNetworkUnit = [](const Ad::AdUnitRawData& r) -> std::unique_ptr<Ad::ADUnitBase> {
            if (r.adType != Ad::AD_TYPE::BANNER && r.adType != Ad::AD_TYPE::INTERSTITIAL &&
                r.adType != Ad::AD_TYPE::VIDEO)
                return nullptr;
            return std::make_unique<FakeUnit>();
        };
        Ad::ADUtil::calleeDailyShowCnt = [this](const std::string& k) { return dailyCounts[k]; };
        Ad::ADUtil::calleeShowOnce4DailySave = [this](const std::string& k) { dailySaves.push_back(k); };
        Ad::ADUtil::calleeLastGameName = [] { return 7; };
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Ad::ADCenter::ResetForTests();
        Ad::ADUtil::ResetForTests();
        Ad::AdMonitor::ResetForTests();
        Ad::AdReqCenter::inst().ResetForTests();
    }

    void Pump() {
        while (!runner.empty()) {
            // Taken off the queue before it runs, since an action may queue more; those run in
            // this same Pump.
            auto a = std::move(runner.front());
            runner.pop_front();
            a();
        }
    }
    static void At(float t) { Ad::ADUtil::realtimeSinceStartup = t; }

    // False both for JSON that does not parse and for a configuration that DeployAd turns down.
    bool Deploy(const std::string& json) {
        auto cfg = Ad::AdCfg::Parse(json);
        if (!cfg) return false;
        Ad::FormatAdCfg(*cfg);
        return Ad::ADCenter::DeployAd(*cfg);
    }
    static FakeUnit& U(const std::string& code) {
        // Null for an unknown code and also for a unit that is not a FakeUnit.
        auto* u = dynamic_cast<FakeUnit*>(Ad::ADUnitBase::FetchUnit(code));
        EXPECT_NE(u, nullptr) << code;
        if (u == nullptr) throw std::logic_error("no unit " + code);  // ends the test, not the program
        return *u;
    }
    static Ad::ADGroup& G(const std::string& code) {
        auto* g = Ad::ADGroup::FetchGroup(code);
        EXPECT_NE(g, nullptr) << code;
        if (g == nullptr) throw std::logic_error("no group " + code);  // ends the test, not the program
        return *g;
    }
    static Ad::ADSceneBase& S(const std::string& code) {
        auto* s = Ad::ADSceneBase::FetchScene(code);
        EXPECT_NE(s, nullptr) << code;
        if (s == nullptr) throw std::logic_error("no scene " + code);  // ends the test, not the program
        return *s;
    }
    // The newest event of that name, or null. The pointer goes into the vector, so the next
    // collected event may invalidate it.
    const CollectedEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->strEvent == name) return &*it;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.strEvent == name;
        return n;
    }
};

// Units u1..uN of one format with the given request cool-down and weights.
inline std::string Units(const std::vector<std::pair<std::string, int>>& codesWeights, const char* format = "interstitial",
                         float reqcd = 30.f) {
    // Only the objects, joined by commas: the caller adds the brackets. Code u1 gets the network
    // id id-u1.
    std::string s;
    for (const auto& [code, w] : codesWeights) {
        if (!s.empty()) s += ",";
        s += R"({"code":")" + code + R"(","unit":"id-)" + code + R"(","platform":"admob","format":")" + format +
             R"(","weight":)" + std::to_string(w) + R"(,"reqcd":)" + std::to_string(reqcd) + "}";
    }
    return s;
}

} // namespace adtest
