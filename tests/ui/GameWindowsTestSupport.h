/*
 * Loads the Game package and the window table for a test, and clears the static UI, config and
 * engine state afterwards. Tests open a window by id, advance it in fixed frames and act through
 * taps that fail on anything hidden or untouchable. Log lines of one level can be collected for as
 * long as their listener lives.
 */
#pragma once
// The game's UI package and window table, a stepped clock, and taps that reach only what a player
// could touch.
#include "config/ConfigManager.h"
#include "core/startup/WinTool.h"
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"
#include "ui/bindings/GameBinder.h"
#include "ui/framework/UITool.h"
#include "ui/framework/WindowManager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace uitest {

class Lines {
public:
    explicit Lines(LogLevel level) {
        id_ = Log::AddListener([this, level](LogLevel l, const std::string& line) {
            // Guards the list in case a line is logged on another thread while lines() copies it.
            std::lock_guard lock(m_);
            if (l == level) lines_.push_back(line);
        });
    }
    ~Lines() { Log::RemoveListener(id_); }
    std::vector<std::string> lines() const {
        std::lock_guard lock(m_);
        return lines_;
    }

private:
    int id_ = 0;
    mutable std::mutex m_;
    std::vector<std::string> lines_;
};

class GameWindows : public ::testing::Test {
protected:
    void SetUp() override {
        UI::Game::GameBinder::BindAll();
        bool added = false;
        UITool::LoadUIPackage("Game", Action<>([&] { added = true; }), true, "");
        // The loader must have called back before it returned, as no frame has run yet.
        ASSERT_TRUE(added);
        WinTool::RegisterWindows();
    }
    void TearDown() override {
        WindowManager::ResetForTests();
        UITool::ResetForTests();
        UIKit::UIPackage::RemoveAllPackages();
        UIKit::UIObjectFactory::Clear();
        UIKit::GRoot::inst().Reset();
        cfg::ConfigManager::SetTextLoader({});
        Engine::Reset();
    }
    static void Step(float seconds, float dt = 0.02f) {
        // Without the margin, rounding in t could add a frame: 0.1 s in steps of 0.02 s must be
        // five.
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) Engine::Step(dt);
    }
    template <class W> static W* Open(WindowId id) {
        WindowManager::Open(id);
        Engine::Step(0.02f);
        return WindowManager::GetWindow<W>(id);
    }
    // A player's tap: only on something shown and touchable.
    static bool Tap(UIKit::GObject* target) {
        if (target == nullptr || target->isDisposed() || !target->visibleInHierarchy() ||
            !target->touchableInHierarchy())
            return false;
        // FireClick doesn't depend on the check above, so tests may call it directly to get past
        // it.
        target->FireClick();
        return true;
    }
};

} // namespace uitest
