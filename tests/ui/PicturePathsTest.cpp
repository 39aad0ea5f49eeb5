// Every picture the code names, resolved as the front end resolves it (a package item's file, or a
// path under the assets with ".png" added), decodes: the paths the URL builders make from every row
// of the tables they serve, and every image item and image or loader URL of the shipped packages.
#include "ads/game/GetRewardWindow.h"
#include "config/ConfigManager.h"
#include "config/EggData.h"
#include "config/EggSpawnerData.h"
#include "economy/egg/EggFactory.h"
#include "economy/egg/EggSpawnerFactory.h"
#include "homeland/BuildingManager.h"
#include "homeland/FarmManager.h"
#include "homeland/FarmerManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"
#include "platform/lang/TypeName.h"
#include "platform/ui/UIPackage.h"
#include "tasks/TaskManager.h"
#include "ui/hud/InsertAdGiftTurntableComponent.h"
#include "ui/hud/TipWithIconComponent.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const std::filesystem::path kAssets(HATCH_ASSETS_DIR);

// The file a picture URL names, as the front end finds it; empty when the URL names none.
std::filesystem::path FileOf(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // package URL counts only when its item is an image with a file; an unknown item or one of
    // another type gives an empty path.
    if (url.rfind("ui://", 0) == 0) {
        const UIKit::UIPackage::Item* item = UIKit::UIPackage::GetItemByURL(url);
        return item != nullptr && item->type == "image" && !item->file.empty() ? kAssets / item->file
                                                                              : std::filesystem::path{};
    }
    // A plain path is taken relative to the assets, so "Sprites/Reward/Money" becomes
    // Sprites/Reward/Money.png below them. A path that already has an extension keeps it.
    std::filesystem::path p = kAssets / url;
    if (!p.has_extension()) p += ".png";
    return p;
}

// Empty when the URL's picture decodes, else what is wrong with it.
std::string ProblemOf(const std::string& url) {
    // The checks run from the URL to the pixels and stop at the first failure, so the message
    // names the earliest cause: no item, no file, undecodable bytes, then size.
    const std::filesystem::path file = FileOf(url);
    if (file.empty()) return "names no picture item";
    std::ifstream in(file, std::ios::binary);
    if (!in) return file.string() + " is missing";
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1 by 1 size is just a starting value; loading replaces it, so the size check below sees
    // the decoded picture.
    Texture2D texture(1, 1);
    if (!texture.LoadImage(bytes)) return file.string() + " does not decode";
    // Both sides must reach 16: a picture of 16 by 16 passes, one of 64 by 8 does not.
    if (texture.width() < 16 || texture.height() < 16) return file.string() + " is too small to read";
    return {};
}

// Each test first gathers URLs with Add and then resolves them all in ExpectAllDecode, so a
// picture used in many places is loaded once.
class PicturePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The homeland's managers read their saves on first use: from a folder of the test's own.
        dataDir_ = std::filesystem::temp_directory_path() / ("hatch_picture_paths_" + std::to_string(::getpid()));
        // The process id in the folder's name keeps test processes running side by side out of
        // each other's saves.
        std::filesystem::create_directories(dataDir_);
        // The data path, save path and resource root are set before the packages are added and
        // before a test body touches a manager, because whatever loads first would otherwise look
        // in the wrong place.
        Application::SetPersistentDataPath(dataDir_.string());
        SaveManager::SetSavePath(dataDir_ / "Save");
        Resources::SetRoot(HATCH_ASSETS_DIR);
        // A failed ASSERT in SetUp makes the framework skip the test body, so a package that
        // cannot be added is reported here instead of as a long list of unresolved URLs.
        for (const char* name : {"Preload", "Gears", "Game"}) ASSERT_NE(UIKit::UIPackage::AddPackage("UI/" + std::string(name)), nullptr);
    }
    void TearDown() override {
        UIKit::UIPackage::RemoveAllPackages();
        std::error_code ec;
        // The error_code overload does not throw for file system errors, so a folder that cannot
        // be removed does not fail the test.
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Each URL once, with where it came from.
    void Add(const std::string& url, const std::string& from) { urls_.emplace(url, from); }
    void ExpectAllDecode() {
        // With no URLs the loop below would check nothing and pass, so an empty collection is a
        // failure in itself.
        ASSERT_FALSE(urls_.empty());
        // Expecting an empty string puts the problem's text into the failure output, and EXPECT
        // rather than ASSERT lets one run list each broken picture.
        for (const auto& [url, from] : urls_) EXPECT_EQ(ProblemOf(url), "") << url << " (" << from << ")";
    }

    // Maps a URL to the place that named it. Since emplace leaves an existing key alone, a URL
    // added twice keeps its first source, and a failure names that one only.
    std::map<std::string, std::string> urls_;
    std::filesystem::path dataDir_;
};

TEST_F(PicturePathsTest, EveryPathTheUrlBuildersMakeFromTheTablesIsAPicture) {
    const cfg::ConfigManager& config = cfg::ConfigManager::inst();
    // Gathers the plain tasks, the achievements and the daily tasks into one list, as all three
    // are TaskData and get their icon from the same builder. The group rows are added by address,
    // so the pointers depend on the config tables staying loaded.
    std::vector<const cfg::TaskData*> tasks = config.GetTaskData();
    for (const auto* group : config.GetAchievementGroupData())
        for (const auto& row : group->LstAchievement) tasks.push_back(&row);
    for (const auto* group : config.GetDailyTaskGroupData())
        for (const auto& row : group->LstTask) tasks.push_back(&row);
    ASSERT_FALSE(tasks.empty());
    for (const cfg::TaskData* row : tasks)
        Add(TaskManager::GetTaskIconUrl(row->Condition.get()), "task " + std::to_string(row->Id));

    auto& farms = GameLogic::Homeland::FarmManager::inst();
    for (const auto* row : config.GetFarmData()) {
        Add(farms.GetFarmSpawnerIconUrl(row->Id), "farm " + std::to_string(row->Id));
        Add(farms.GetFarmIncomeIconUrl(row->Id), "farm income " + std::to_string(row->Id));
    }
    for (const auto* row : config.GetBuildingData())
        Add(GameLogic::Homeland::BuildingManager::inst().GetBuildingIconUrl(row->Id), "building " + std::to_string(row->Id));
    for (const auto* row : config.GetFarmerData())
        Add(GameLogic::Homeland::FarmerManager::inst().GetFarmerIconUrl(row->Id), "farmer " + std::to_string(row->Id));

    for (const auto* row : config.Tables().TbEgg().DataList()) {
        Add(GameLogic::Egg::EggFactory::GetEggIconUrl(row->Type, row->Addition), "egg");
        // An egg with an addition yields two pictures, its icon and a badge named after the
        // addition. None has no badge, so it is left out.
        if (row->Addition != cfg::EnumAddition::None) Add("Sprites/Addition/" + EnumToString(row->Addition), "egg badge");
    }
    for (const auto* row : config.Tables().TbEggSpawner().DataList())
        Add(GameLogic::Egg::EggSpawnerFactory::GetEggSpawnerIconUrl(row->Type, row->Addition), "spawner");

    for (const auto type : {GetRewardWindow::EnumRewardType::Money, GetRewardWindow::EnumRewardType::Diamond}) {
        GetRewardWindow::RewardData reward;
        // Only the type is filled in, which is what selects the icon here.
        reward.type = type;
        Add(reward.GetIconUrl(), "reward");
    }
    // These URLs are constants rather than built from table rows, so they are added by hand; a new
    // constant of this kind has to be added here to be covered.
    Add(InsertAdGiftTurntableComponent::MoneyIconUrl, "gift strip");
    Add(TipWithIconComponent::MONEY_ICON_URL, "money tip");
    Add(TipWithIconComponent::DIAMOND_ICON_URL, "diamond tip");
    ExpectAllDecode();
}

TEST_F(PicturePathsTest, EveryPictureAShippedPackageNamesIsAPicture) {
    for (const std::string& packageName : UIKit::UIPackage::PackageNames()) {
        // The package's JSON is read directly to enumerate what it names, while the loaded package
        // turns those names into URLs. If the file cannot be read, the parse throws and the test
        // fails.
        std::ifstream in(kAssets / "UI" / (packageName + ".json"));
        const auto package = nlohmann::json::parse(in);
        const UIKit::UIPackage* added = UIKit::UIPackage::GetByName(packageName);
        // A package may have no items section. Within it, an item without a type counts as an
        // image, so leaving the type out does not exempt it from the check.
        if (auto items = package.find("items"); items != package.end())
            for (const auto& [name, item] : items->items())
                if (item.value("type", "image") == "image") Add(added->ItemURL(name), packageName + " item " + name);
        // The URLs of images and loaders, and of the loaders an instance points elsewhere.
        for (const auto& [componentName, component] : package["components"].items())
            for (const auto& child : component.value("children", nlohmann::json::array())) {
                const std::string from = packageName + "/" + componentName + "/" + child.value("name", "");
                const std::string type = child.value("type", "");
                if ((type == "image" || type == "loader") && child.contains("url")) {
                    // A URL without a slash is the name of an item in this same package and is
                    // expanded to a full one. With a slash it is already a package URL or a path
                    // under the assets, and goes in unchanged.
                    const std::string url = child["url"].get<std::string>();
                    Add(url.find('/') == std::string::npos ? added->ItemURL(url) : url, from);
                }
                // Kept in a named variable because items() refers to the object it is called on;
                // calling it on the temporary returned by value() would leave the loop reading a
                // destroyed object. Each key is the inner child being changed, and an override's
                // url is treated as an item name of this package.
                const nlohmann::json overrides = child.value("overrides", nlohmann::json::object());
                for (const auto& [inner, values] : overrides.items())
                    if (values.contains("url")) Add(added->ItemURL(values["url"].get<std::string>()), from + "/" + inner);
            }
    }
    ExpectAllDecode();
}

} // namespace
