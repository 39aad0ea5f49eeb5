// The window module: the desktop front end behind the app's FrontEnd interface.
#include "FrontEnd.h"

namespace {

// Holds the window by value, so deleting the front end through its virtual destructor destroys the
// window too.
class DesktopFrontEnd final : public frontmodule::FrontEnd {
public:
    bool DisplayAvailable() override { return frontend::DesktopWindow::DisplayAvailable(); }
    bool Open(const frontend::WindowOptions& options) override { return window_.Open(options); }
    bool isOpen() const override { return window_.isOpen(); }
    void Frame() override { window_.Frame(); }
    bool SaveScreenshot(const std::filesystem::path& png) override { return window_.SaveScreenshot(png); }
    void Close() override { window_.Close(); }

private:
    frontend::DesktopWindow window_;
};

} // namespace

// C linkage keeps the symbol's name unmangled, so it matches the kMakeFrontEnd text given to
// dlsym; default visibility exports it even under hidden-by-default builds.
extern "C" __attribute__((visibility("default"))) frontmodule::FrontEnd* hatchworks_make_front_end() {
    return new DesktopFrontEnd();
}
