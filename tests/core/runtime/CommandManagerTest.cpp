#include "core/runtime/CommandManager.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "support/ScopedLogListener.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::string>;

TEST(CommandManager, ExpressionsSplitAtBothCommasWithoutTrimming) {
    const std::pair<std::string, Args> cases[] = {
        {"1,\xEF\xBC\x8C" "2,,3", {"1", "2", "3"}},
        {"", {}},
        {" a , b", {" a ", " b"}},
        {",\xEF\xBC\x8C,", {}},
        {"x", {"x"}},
        {"\xE8\x9B\x8B\xEF\xBC\x8C" "7", {"\xE8\x9B\x8B", "7"}},
    };
    for (const auto& [expression, args] : cases) EXPECT_EQ(CommandManager::SplitArguments(expression), args) << expression;
}

TEST(CommandManager, ExecuteRunsTheHandlerWithItsArguments) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    testsupport::ScopedLogListener listener([&](LogLevel l, const std::string& s) { lines.push_back({l, s}); });
    auto& cm = CommandManager::inst();
    std::vector<Args> calls;
    cm.RegisterCommand("EggShop.SetEgg", [&](const Args& a) { calls.push_back(a); });
    cm.ExecuteCommand("EggShop.SetEgg", "3,1");
    cm.ExecuteCommand("EggShop.SetEgg", "");
    cm.ExecuteCommand("eggshop.setegg", "9");
    listener.Remove();

    EXPECT_EQ(calls, (std::vector<Args>{{"3", "1"}, {}}));
    EXPECT_EQ(lines[0], std::make_pair(LogLevel::Info, std::string("ExecuteCommand EggShop.SetEgg 3,1")));
    EXPECT_EQ(lines.back(), std::make_pair(LogLevel::Warning, std::string("Command eggshop.setegg not found")));
}

TEST(CommandManager, ANameIsHeldByOneHandlerAtATime) {
    auto& cm = CommandManager::inst();
    int first = 0, second = 0;
    cm.RegisterCommand("EggShop.SetEgg", [&](const Args&) { ++first; });
    EXPECT_THROW(cm.RegisterCommand("EggShop.SetEgg", [&](const Args&) { ++second; }), ArgumentException);
    cm.RegisterCommand("EGGSHOP.SETEGG", [&](const Args&) { ++second; });
    cm.ExecuteCommand("EggShop.SetEgg", "");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    cm.UnregisterCommand("EggShop.SetEgg");
    cm.UnregisterCommand("Never.Registered");
    cm.RegisterCommand("EggShop.SetEgg", [&](const Args&) { ++second; });
    cm.ExecuteCommand("EggShop.SetEgg", "");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(CommandManager, WhatAHandlerThrowsReachesTheCaller) {
    auto& cm = CommandManager::inst();
    cm.RegisterCommand("FeatureManager.UnlockFeature", [](const Args&) { throw FormatException("bad feature"); });
    EXPECT_THROW(cm.ExecuteCommand("FeatureManager.UnlockFeature", "x"), FormatException);
}

} // namespace
