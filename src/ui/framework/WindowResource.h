#pragma once
// A window's UI package as the toolkit's UI source: asked for before the window's first show.
#include "platform/ui/Window.h"

#include <functional>
#include <string>

class WindowResource : public UIKit::IUISource {
public:
    std::string fileName_;
    bool loaded_ = false;
    bool failed_ = false;

    explicit WindowResource(std::string fileName) : fileName_(std::move(fileName)) {}
    const std::string& fileName() const override { return fileName_; }
    bool loaded() const override { return loaded_; }
    bool failed() const override { return failed_; }
    // The callback runs when the package is there, or when it failed (failed() then tells).
    void Load(std::function<void()> callback) override;
    void Cancel() override {}
};
