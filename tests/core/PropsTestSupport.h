#pragma once
// Fixture for the scene-component tests: a fresh engine and a capture of warnings and errors.
#include "platform/engine/Engine.h"
#include "platform/lang/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class SceneComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) logged.push_back(line);
        });
    }
    void TearDown() override {
        Engine::Reset();
        Log::RemoveListener(listener_);
    }

    // Steps whole frames of `dt` seconds until `seconds` have passed.
    static void Run(float seconds, float dt = 0.0625f) {
        for (float t = 0.f; t < seconds - 1e-6f; t += dt)
            Engine::Step(dt);
    }
    bool Logged(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
    int CountLogged(const std::string& line) const {
        return static_cast<int>(std::count(logged.begin(), logged.end(), line));
    }

    std::vector<std::string> logged;

private:
    int listener_ = 0;
};
