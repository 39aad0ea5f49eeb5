/*
 * Gives each test an empty folder named after it as the resource root, and afterwards removes the
 * packages and resets the factory, root and engine, so that no state passes between tests through
 * these shared objects.
 */
#pragma once
// A scratch resource folder with one UI package written by the test, and a clean toolkit.
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(HATCH_TEST_BINARY_DIR) /
               ("scratch_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "UI");
        Resources::SetRoot(dir_);
    }
    void TearDown() override {
        UIKit::UIPackage::RemoveAllPackages();
        UIKit::UIObjectFactory::Clear();
        UIKit::GRoot::inst().Reset();
        Engine::Reset();
        std::filesystem::remove_all(dir_);
    }
    UIKit::UIPackage* AddPackage(const std::string& name, const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the package is read.
        std::ofstream(dir_ / "UI" / (name + ".json")) << json;
        return UIKit::UIPackage::AddPackage("UI/" + name);
    }
    // One engine frame of `dt` seconds.
    static void Step(float dt) { Engine::Step(dt); }

    std::filesystem::path dir_;
};
