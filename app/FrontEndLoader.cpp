/*
 * Decides from two environment variables whether a window is worth trying, then opens the shared
 * module beside the running executable and calls its one exported maker. A module that cannot be
 * opened or lacks the maker is logged and gives nullptr, so the caller can go on without a window.
 */
#include "FrontEnd.h"

#include "platform/lang/Log.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace frontmodule {

bool DisplayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<FrontEnd> LoadFrontEnd() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, this becomes ./hatchworks-frontend.so; the slash keeps dlopen
    // from searching the system's library folders.
    const std::filesystem::path path = (ec ? std::filesystem::path(".") : exe.parent_path()) / kModuleFile;
    // Kept open for the whole run: the window's code runs until the process ends.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = dlerror();
        Debug::LogWarning("The window's module " + path.string() + " could not be loaded: " +
                          (why != nullptr ? why : "unknown error"));
        return nullptr;
    }
    auto make = reinterpret_cast<MakeFrontEnd>(dlsym(module, kMakeFrontEnd));
    if (make == nullptr) {
        Debug::LogWarning("The window's module " + path.string() + " has no " + kMakeFrontEnd);
        return nullptr;
    }
    return std::unique_ptr<FrontEnd>(make());
}

} // namespace frontmodule
