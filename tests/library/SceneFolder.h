/*
 * Writes a scene file with no objects into a folder named after the running test and makes that
 * folder the Resources root. The folder is deleted with the object, so keep it alive until the
 * last load.
 */
#pragma once
// A private asset root holding one empty scene, so tests can load scenes for real.
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class SceneFolder {
public:
    explicit SceneFolder(const std::string& sceneName) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::path(HATCH_TEST_BINARY_DIR) / "scenes" /
                (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Scenes");
        std::ofstream(root_ / "Scenes" / (sceneName + ".json")) << R"({"objects": []})";
        Resources::SetRoot(root_);
    }
    ~SceneFolder() {
        // The error_code form reports failure instead of throwing, as an exception leaving a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};
