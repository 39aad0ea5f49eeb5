#pragma once
// The window, its drawing and its sound live in a module (hatchworks-frontend.so, beside the
// executable) that is opened only when a window is wanted: a headless run loads none of SDL, GL or
// the sound libraries. The module draws the game through the executable's own engine.
#include "platform/frontend/DesktopWindow.h"

#include <filesystem>
#include <memory>

namespace frontmodule {

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Whether a window can be opened here (a display answers).
    virtual bool DisplayAvailable() = 0;
    // False, with the reason in the log, when no window can be made.
    virtual bool Open(const frontend::WindowOptions& options) = 0;
    virtual bool isOpen() const = 0;
    // Input in, then a drawn frame out.
    virtual void Frame() = 0;
    virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
    virtual void Close() = 0;
};

// What the module exports: a new front end, owned by the caller.
using MakeFrontEnd = FrontEnd* (*)();
inline constexpr const char* kMakeFrontEnd = "hatchworks_make_front_end";
inline constexpr const char* kModuleFile = "hatchworks-frontend.so";

// Whether the environment names a display at all (the module is not worth opening otherwise).
bool DisplayNamed();

// Opens the module beside the executable; nullptr, with the reason in the log, when it cannot.
std::unique_ptr<FrontEnd> LoadFrontEnd();

} // namespace frontmodule
