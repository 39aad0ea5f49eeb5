// Every picture a shipped UI package names is there and is a PNG a front end can draw
// (tools/gen_ui_pictures.py writes them).
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Walks the package descriptors in the UI folder and opens the file behind each image item, whose
// path is taken from the assets root. A missing name or file ends the test at once, while a wrong
// signature is noted and the walk goes on.
TEST(ShippedPicturesTest, EveryImageItemOfEveryPackageIsAPngOnDisk) {
    const std::filesystem::path root(HATCH_ASSETS_DIR);
    int images = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "UI")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto package = nlohmann::json::parse(in);
        if (!package.contains("items")) continue;
        for (const auto& [name, item] : package["items"].items()) {
            if (item.value("type", "") != "image") continue;
            SCOPED_TRACE(entry.path().filename().string() + ": " + name);
            ++images;
            const std::string file = item.value("file", "");
            ASSERT_FALSE(file.empty());
            std::ifstream picture(root / file, std::ios::binary);
            ASSERT_TRUE(picture.good()) << file << " is missing";
            // Filled with zeros first, so a file shorter than the 8-byte PNG signature cannot
            // match it. Nothing after the signature is read.
            std::string head(8, '\0');
            picture.read(head.data(), 8);
            EXPECT_EQ(head, "\x89PNG\r\n\x1a\n") << file << " is not a PNG";
        }
    }
    // Without this, a folder with no image items would pass unnoticed.
    EXPECT_GT(images, 0);
}
