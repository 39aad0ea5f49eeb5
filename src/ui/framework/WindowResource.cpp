/*
 * Loads the UI package named by fileName_ through UITool and records the outcome in loaded_ or
 * failed_ before telling the caller.
 */
#include "ui/framework/WindowResource.h"

#include "ui/framework/UITool.h"

#include <memory>

void WindowResource::Load(std::function<void()> callback) {
    // Shared by both handlers, so whichever runs reaches the one callback.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    failed_ = false;
    UITool::LoadUIPackage(fileName_, Action<>([this, done] {
                              loaded_ = true;
                              if (*done) (*done)();
                          }),
                          true, "", Action<>([this, done] {
                              failed_ = true;
                              if (*done) (*done)();
                          }));
}
