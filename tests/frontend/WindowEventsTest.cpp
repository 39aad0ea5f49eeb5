// The window's own events as the game hears them: minimised or hidden, the game goes to the
// background; restored or shown, it comes back. No display is needed: the events are handed in.
#include "platform/engine/Application.h"
#include "platform/frontend/DesktopWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WindowEventsTest, MinimiseAndRestorePauseAndResumeTheGameOncePerChange) {
    Application::ResetForTests();
    std::vector<std::string> heard;
    const Action<bool> listener([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    Application::pauseChanged += listener;
    frontend::DesktopWindow window;
    const auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        window.HandleEvent(e);
    };
    send(SDL_WINDOWEVENT_SHOWN); // the first show changes nothing
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_HIDDEN);
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_SHOWN);
    send(SDL_WINDOWEVENT_HIDDEN);
    send(SDL_WINDOWEVENT_SHOWN);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
    Application::pauseChanged -= listener;
    Application::ResetForTests();
}

} // namespace
