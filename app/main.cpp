#include "platform/lang/Log.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"Hatchworks"};
    bool headless = false;
    app.add_flag("--headless", headless, "Run without a window");
    CLI11_PARSE(app, argc, argv);
    Debug::LogInfo("Hatchworks " HATCH_VERSION);
    return 0;
}
