#pragma once
// The desktop front end: a window with an OpenGL 3.3 core context where each engine frame ends by
// reading the mouse and keyboard into the game's input and drawing the scene and the UI, and the
// audio sources are heard. Install it with Engine::SetFrontEnd([&] { window.Frame(); }).
#include "platform/frontend/PointerInput.h"
#include "platform/frontend/SceneDraw.h"
#include "platform/frontend/Sound.h"
#include "platform/frontend/UiDraw.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace frontend {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Hatchworks";
    bool sound = true;
};

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Whether a window can be opened here (a display answers).
    static bool DisplayAvailable();
    // False, with the reason in the log, when no window or GL 3.3 context can be made.
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Input in, then a drawn frame out; closing the window asks the application to quit.
    void Frame();
    void PumpEvents();
    void Draw();
    // Handles one event as if the window had received it (also for tests).
    void HandleEvent(const SDL_Event& event);

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the game as it stands and keeps that frame's pixels: RGBA rows from the top.
    const std::vector<std::uint8_t>& Capture();
    const std::vector<std::uint8_t>& capturedPixels() const { return lastFrame_; }
    // Captures a frame and writes it as a PNG file.
    bool SaveScreenshot(const std::filesystem::path& png);
    const PointerInput& input() const { return input_; }

private:
    void Resize(int width, int height);
    void KeepFrame();
    void DrawAds();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    PointerInput input_;
    SceneDraw scene_;
    UiDraw ui_;
    Sound sound_;
    bool capture_ = false;
    std::vector<std::uint8_t> lastFrame_;
};

// The engine's key for an SDL key; KeyCode::None for keys the game has no name for.
KeyCode KeyFromSdl(int sdlKey);

} // namespace frontend
