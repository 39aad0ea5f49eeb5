/*
 * Joins an SDL window with an OpenGL context to the game: window events become pointer, key and
 * quit calls, and the scene, the UI and the ad plates are drawn over one another in that order.
 * Open must succeed before Frame, Draw or Capture have an effect. Resize sets one pixel size for
 * drawing, input and the game's screen. Close undoes Open in reverse and may be called more than
 * once.
 */
#include "platform/frontend/DesktopWindow.h"

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/lang/Log.h"
#include "platform/ui/Window.h"

#include <SDL2/SDL.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frontend {

namespace {

const Vector4 kSky{0.55f, 0.75f, 0.92f, 1.f};
const Vector4 kAdPlate{0.16f, 0.16f, 0.2f, 1.f};

} // namespace

// Letters, digits and function keys map by offset, so KeyCode must keep A to Z, Alpha0 to Alpha9
// and F1 to F12 consecutive. SDLK_c, for example, is SDLK_a + 2 and gives KeyCode::A + 2.
KeyCode KeyFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
    }
}

bool DesktopWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x == nullptr || *x == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL counts subsystem starts, so this undoes only the probe and leaves an already open window
    // running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

// Runs before the members are destroyed, so scene_ and ui_ are released while the GL context still
// exists.
DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("No window: ") + SDL_GetError());
        return false;
    }
    // These attributes apply to windows and contexts created afterwards, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Debug::LogError(std::string("No window: ") + SDL_GetError());
        // Close quits the subsystems only when there is a window, so this path has to do it
        // itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        Debug::LogError(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_SetSwapInterval(0); // the game paces its own frames
    if (!scene_.Init() || !ui_.Init()) {
        Close();
        return false;
    }
    if (options.sound) sound_.Open();
    int w = 0, h = 0;
    // With high DPI allowed, the drawable can be larger than the window: 540 x 960 at a scale of 2
    // gives 1080 x 1920 pixels.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Resize(w, h);
    Debug::LogInfo("Window open, " + std::to_string(w) + " x " + std::to_string(h) + " pixels, " +
                   reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

void DesktopWindow::Close() {
    sound_.Close();
    // GL objects must be deleted while their context lives, so both renderers are released before
    // it goes.
    if (context_ != nullptr) {
        ui_.Release();
        scene_.Release();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

void DesktopWindow::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    input_.SetWindowHeight(height);
    // The game sees the window as the phone's screen.
    Screen::SetResolution(width, height);
    UIKit::GRoot::inst().SetScreenSize(width, height);
}

void DesktopWindow::Frame() {
    if (window_ == nullptr) return;
    PumpEvents();
    Draw();
    sound_.Update();
}

void DesktopWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) HandleEvent(e);
}

void DesktopWindow::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT:
        // The event carries window units, so the size is read again in pixels. The null check
        // covers events handed in with no window open.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_ != nullptr) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window_, &w, &h);
            Resize(w, h);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // A button or key let go while another window has the focus may not be reported here,
            // and would otherwise stay held.
            input_.ReleaseAll();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input_.Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input_.Release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
    case SDL_MOUSEMOTION: input_.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat == 0)
            if (const KeyCode k = KeyFromSdl(e.key.keysym.sym); k != KeyCode::None) input_.Key(k, e.type == SDL_KEYDOWN);
        break;
    default: break;
    }
}

void DesktopWindow::Draw() {
    if (window_ == nullptr) return;
    glViewport(0, 0, width_, height_);
    glClearColor(kSky.r, kSky.g, kSky.b, kSky.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.Draw(width_, height_, UiDraw::HostedObjects());
    ui_.Draw(width_, height_);
    DrawAds();
    // The pixels must be read before the swap, which leaves the back buffer's contents undefined.
    if (capture_) KeepFrame();
    SDL_GL_SwapWindow(window_);
}

// The network's own views lie over the game, as a phone shows them.
void DesktopWindow::DrawAds() {
    if (adsim::BannerView::AnyOnScreen())
        ui_.BottomStrip(static_cast<float>(adsim::BannerView::HeightInPixels()), kAdPlate, "Ad");
    // A negative value means no ad is playing. Seconds round up, so 4.2 shows as "5 s".
    if (const float left = adsim::FullScreenAd::PlayingSecondsLeft(); left >= 0.f)
        ui_.Panel(kAdPlate, "Ad", std::to_string(static_cast<int>(std::ceil(left))) + " s");
}

void DesktopWindow::KeepFrame() {
    // Four bytes a pixel: 540 x 960 needs 2,073,600. A zero width or height leaves the buffer
    // empty and nothing is read.
    lastFrame_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    if (lastFrame_.empty()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
    // GL's rows run from the bottom.
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    // Rows are swapped from both ends towards the middle. Of 5 rows, 0 trades with 4, 1 with 3,
    // and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(lastFrame_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)),
                         lastFrame_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y + 1)),
                         lastFrame_.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height_ - 1 - y)));
}

// Clearing first makes a Draw that returns early, with no window open, give an empty result
// instead of an older frame. The flag is on for this one Draw, which also presents the frame. The
// next Capture overwrites the returned pixels.
const std::vector<std::uint8_t>& DesktopWindow::Capture() {
    lastFrame_.clear();
    capture_ = true;
    Draw();
    capture_ = false;
    return lastFrame_;
}

bool DesktopWindow::SaveScreenshot(const std::filesystem::path& png) {
    const std::vector<std::uint8_t>& pixels = Capture();
    if (pixels.empty() || stbi_write_png(png.string().c_str(), width_, height_, 4, pixels.data(), width_ * 4) == 0) {
        Debug::LogError("The screenshot " + png.string() + " could not be written");
        return false;
    }
    return true;
}

} // namespace frontend
