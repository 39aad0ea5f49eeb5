#pragma once
// A game test with the desktop window open on the virtual display; skips when none can be had.
#include "platform/engine/Engine.h"
#include "platform/frontend/DesktopWindow.h"

#include <gtest/gtest.h>

namespace windowtest {

template <class Base> class WithWindow : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (!frontend::DesktopWindow::DisplayAvailable()) GTEST_SKIP() << "No X server could be started: the window is not tested";
        frontend::WindowOptions options;
        options.sound = false;
        ASSERT_TRUE(window.Open(options));
    }
    void TearDown() override {
        Engine::SetFrontEnd({});
        window.Close();
        AfterWindowClosed();
        Base::TearDown();
    }
    // What a fixture resets once the window is gone, before the game's own tear-down.
    virtual void AfterWindowClosed() {}

    frontend::DesktopWindow window;
};

} // namespace windowtest
