// The shipped scenes and templates as the game loads them: every component's references that the
// game needs are set, every field written in the files is one the component has, trigger volumes
// have trigger colliders, and each trigger's layer mask lets in what must enter it.
#include "BootFixture.h"

#include "config/ConfigManager.h"
#include "core/components/MutualTrigger.h"
#include "core/components/ParticleEndPosFixer.h"
#include "economy/features/FeatureEnum.h"
#include "economy/features/FeatureStateGameObjectSwitcher.h"
#include "economy/piles/DiamondMatrix.h"
#include "economy/piles/DiamondTrigger.h"
#include "economy/piles/MoneyMatrix.h"
#include "economy/productionline/Box.h"
#include "economy/productionline/EggSaleOffice.h"
#include "homeland/Building.h"
#include "homeland/BuiltStateObjectSwitcher.h"
#include "homeland/EggSaleOffice.h"
#include "homeland/Farm.h"
#include "homeland/Farmer.h"
#include "homeland/FarmerController.h"
#include "homeland/Road.h"
#include "platform/lang/Format.h"
#include "platform/engine/Layers.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TextMesh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace boottest {
namespace {

namespace fs = std::filesystem;

// Root of the shipped files. ReadJson opens files below it and SetUp hands the same path to
// Resources, so the text that is parsed and the objects that are built come from the same folder.
const fs::path kAssets = HATCH_ASSETS_DIR;

// Writes a reference as the id of what it points at, or null.
class RefWriter final : public FieldWriteContext {
public:
    // A null target stays a JSON null, which is what IsSet looks for. The homeland test reads the
    // iid back and compares it with GetInstanceID, so the key name and the number must stay as
    // they are.
    Json EncodeRef(const Object* o) override {
        if (o == nullptr) return nullptr;
        return Json{{"iid", o->GetInstanceID()}};
    }
};

// Takes a snapshot of a live component through the writer its type registers, so defaults show up
// next to values that came from a file. A type without a writer gives an empty object, and a
// required reference of such a type is then reported as not set.
Json FieldsOf(Component& c) {
    Json out = Json::object();
    RefWriter ctx;
    if (c.type().write != nullptr) c.type().write(c, out, ctx);
    return out;
}

// A list counts as set only if it has entries and each one is set, checked recursively: an empty
// list fails, and so does a list of one reference and one null. Other values that are not null
// pass, including 0, false and an empty string.
bool IsSet(const Json& v) {
    if (v.is_null()) return false;
    if (v.is_array()) {
        if (v.empty()) return false;
        for (const Json& e : v)
            if (!IsSet(e)) return false;
    }
    return true;
}

// The references each kind of component cannot do without.
const std::map<std::string, std::vector<std::string>>& RequiredRefs() {
    // Keyed by registered type name, with the field names the type's writer puts out. A name that
    // the writer does not produce fails the check just like a null reference, so renaming a field
    // means renaming it here. Types that are not listed have no required references.
    static const std::map<std::string, std::vector<std::string>> table{
        {"GameInit", {"musicMixer", "sfxMixer"}},
        {"GameLogic::Player::Player", {"showTipPos"}},
        {"GameLogic::Player::PlayerSlot", {"_itemPoint"}},
        {"GameLogic::CameraController", {"_virtualCamera", "_cameraTarget"}},
        {"GameLogic::VirtualCamera", {"Follow", "LookAt"}},
        {"GameLogic::EggShop", {"_eggSpawnPoint", "_eggSellPoint", "_eggRecyclePoint", "_optionTrigger", "_levelUpTriggerObj"}},
        {"GameLogic::ProductionLine::ProductionLine", {"_lstWorkbenches"}},
        {"GameLogic::ProductionLine::Workbench", {"_unlockTrigger", "_optionTrigger", "_workbenchEntity", "EggSpawnerPos"}},
        {"GameLogic::EggCollector", {"_boxGroupPrefab", "_maxTip", "_valueText", "_efficiencyText"}},
        {"GameLogic::BoxGroup", {"_fullBoxPrefab"}},
        {"GameLogic::ProductionLine::EggSaleOffice", {"_boxMatrix", "_moneySpawnPoint", "_sellEggTrigger"}},
        {"GameLogic::MoneyMatrix", {"_trigger", "_creator"}},
        {"GameLogic::DiamondMatrix", {"_trigger", "_creator"}},
        {"GameLogic::MoneyPicker", {"_fx"}},
        {"GameLogic::DiamondPicker", {"_fx"}},
        {"BaseCreator", {"_prefab"}},
        {"PoolCreator", {"_prefab"}},
        {"PropsSyringe", {"_creator"}},
        {"GameLogic::Egg::EggSpawner", {"_eggSpawnPoint", "_maxLevelEffect"}},
        {"Utility::ProgressBar", {"_mask"}},
        {"GameLogic::Homeland::Farm",
         {"_lstSpawnerPoint", "_uiPivot", "_buildTrigger", "_upgradeTrigger", "_builtStateSwitcher", "_diamondMatrix"}},
        {"GameLogic::Homeland::Building", {"_buildTrigger", "_upgradeTrigger", "_builtStateSwitcher"}},
        {"GameLogic::Homeland::Road", {"_moneyGeneratePoint", "_buildTrigger", "_builtStateSwitcher"}},
        {"GameLogic::Homeland::BuiltStateObjectSwitcher", {"_builtObjects", "_unbuiltObjects"}},
        {"GameLogic::Homeland::EggSaleOffice", {"_rewardSpawnPoint", "_moneyMatrix", "_diamondMatrix"}},
        {"GameLogic::Homeland::FarmerController", {"_trigger", "_farmerSpawnPoint"}},
        {"GameLogic::Homeland::Farmer", {"_box", "_workProgressBarPoint"}},
    };
    return table;
}

bool IsPlayerTrigger(const std::string& type) {
    // Compares exact type names, so a new kind of player trigger is covered only after it is added
    // here. Each type named here must write a _triggerLayer field, because CheckTriggers reads
    // that field without testing for it.
    return type == "MutualTrigger" || type == "GameLogic::MoneyTrigger" || type == "GameLogic::DiamondTrigger" ||
           type == "SensorTrigger";
}

// Volumes the engine reports contacts to: they need a trigger collider of their own.
bool NeedsTriggerCollider(const std::string& type) {
    // The player triggers are a subset of these types. The extra ones need a collider but are not
    // held to the player's layer: belts get their own layer check in CheckTriggers.
    return IsPlayerTrigger(type) || type == "GameLogic::ConveyerBelt" || type == "GameLogic::EggCollector" ||
           type == "GameLogic::SpawnEggRecycler" || type == "GameLogic::PlayerEventTrigger";
}

// Looks at this object alone, not at its parents or children, and a disabled collider does not
// count. The cast picks out any kind of collider among the components.
bool HasTriggerCollider(const GameObject* g) {
    for (int i = 0; i < g->componentCount(); ++i)
        if (auto* c = dynamic_cast<const Collider*>(g->GetComponentAt(i)); c != nullptr && c->isTrigger && c->enabled())
            return true;
    return false;
}

// Climbs from the object to its root and puts each parent's name in front, so a Door under House
// under Homeland reads Homeland/House/Door. Siblings with equal names get equal paths, so this is
// for messages and not for identity.
std::string PathOf(const GameObject* g) {
    std::string path = g->name();
    for (const Transform* t = g->transform()->parent(); t != nullptr; t = t->parent()) path = t->name() + "/" + path;
    return path;
}

// Appends parent before children, so the object passed in lands first when the list starts empty.
// The player test relies on that when it skips entry 0. The list is not cleared.
void Collect(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* child : g->transform()->children()) Collect(child->gameObject(), out);
}

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    // The last two arguments make the parser throw on bad text and accept comments in the files. A
    // file that cannot be opened yields empty text, which is not valid JSON and therefore throws
    // too.
    return Json::parse(ss.str(), nullptr, true, true);
}

// Every component type written in a file's objects, with the names of its fields there.
void FieldsInFile(const Json& o, std::vector<std::pair<std::string, std::vector<std::string>>>& out) {
    if (!o.is_object()) return;
    if (auto list = o.find("components"); list != o.end())
        for (const Json& c : *list) {
            // A component without fields is still recorded, with an empty name list, so that its
            // type is looked up in the registry all the same.
            std::vector<std::string> names;
            if (auto f = c.find("fields"); f != c.end() && f->is_object())
                for (auto it = f->begin(); it != f->end(); ++it) names.push_back(it.key());
            out.emplace_back(c.value("type", std::string()), names);
        }
    // Goes down into the children with the same output list, so one call on a root object covers
    // its whole tree.
    if (auto list = o.find("children"); list != o.end())
        for (const Json& child : *list) FieldsInFile(child, out);
}

// One file seen from two sides: json holds what is written, objects holds what the engine built
// from it. Comparing the two exposes a field that is written but not known to its component. The
// object pointers are plain and keep nothing alive.
struct Loaded {
    std::string file;
    Json json;
    std::vector<GameObject*> objects;
    std::vector<std::string> loaderWarnings;  // what the loader said about the file
};

// Matches by substring, so the name must have the form used for Loaded::file, such as
// Scenes/Game.json. Lines that do not mention it are dropped. Warnings come before errors,
// whatever order they were logged in.
std::vector<std::string> AboutFile(const LogLines& log, const std::string& file) {
    std::vector<std::string> out;
    for (LogLevel level : {LogLevel::Warning, LogLevel::Error})
        for (const std::string& line : log.Of(level))
            if (line.find(file) != std::string::npos) out.push_back(line);
    return out;
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const char* folder : {"Prefabs", "Effects"})
        for (const auto& e : fs::recursive_directory_iterator(kAssets / folder))
            if (e.is_regular_file() && e.path().extension() == ".json") {
                // Behaviour trees kept beside their templates are data of those templates, not objects.
                if (const Json j = ReadJson(e.path()); j.is_object() && j.contains("root")) continue;
                // Turns a file into the path that Resources::Load is given: relative to the root,
                // without extension, with forward slashes on every platform. The prefix tests
                // further down compare against slashes and would miss a path written with
                // backslashes.
                std::string p = fs::relative(e.path(), kAssets).replace_extension().generic_string();
                paths.push_back(p);
            }
    // Directory iteration has no fixed order; sorting makes the checks run, and fail, in the same
    // order on each machine.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kAssets / "Scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    // The scene test compares this list with a literal one, element by element, so the order has
    // to be fixed.
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedSceneTest : public BootTest {
protected:
    void SetUp() override {
        // The base setup goes first, so the reset world and the asset root set below are what each
        // test starts from.
        BootTest::SetUp();
        Engine::Reset();
        Resources::SetRoot(kAssets);
    }

    // The scene as loaded (awake, not started), every object in the world.
    Loaded LoadScene(const std::string& name) {
        // The loop below takes every transform in the world, so objects left from an earlier load
        // would otherwise be counted as part of this scene.
        Engine::Reset();
        // Has to exist before the load, since it is what AboutFile searches for the loader's
        // messages.
        LogLines log;
        SceneManager::LoadScene(name);
        Loaded l{"Scenes/" + name + ".json", ReadJson(kAssets / "Scenes" / (name + ".json")), {}, {}};
        l.loaderWarnings = AboutFile(log, l.file);
        // Goes by transforms because each object has one, which lists every object once, whether
        // or not it carries other components.
        for (Transform* t : Object::FindObjectsOfType<Transform>(true)) l.objects.push_back(t->gameObject());
        return l;
    }

    // Unlike LoadScene this does not reset the world, and it collects only the tree under the
    // loaded root. A template that does not load leaves objects empty, which
    // CheckReferencesAndFields reports as a failure.
    Loaded LoadTemplate(const std::string& path) {
        Loaded l{path + ".json", ReadJson(kAssets / (path + ".json")), {}, {}};
        LogLines log;
        if (GameObject* root = Resources::Load<GameObject>(path)) Collect(root, l.objects);
        l.loaderWarnings = AboutFile(log, l.file);
        return l;
    }

    // The component checks that need the objects alive: run on a file right after loading it.
    void CheckReferencesAndFields(const Loaded& l) {
        // A failed ASSERT leaves only this helper, so the calling test still goes on to the next
        // file.
        ASSERT_FALSE(l.objects.empty()) << l.file << " built nothing";
        for (const std::string& line : l.loaderWarnings) ADD_FAILURE() << line;
        // Field names per type, gathered from what the live components write. Names in the file
        // are checked against this: a ProgressBar field misspelt as _maskk is not found beside
        // _mask and fails.
        std::map<std::string, std::set<std::string>> known;
        for (GameObject* g : l.objects)
            for (int i = 1; i < g->componentCount(); ++i) {
                // Counting starts at 1, which passes over the transform. The written list below
                // skips Transform to match, since its field names are never collected here.
                Component* c = g->GetComponentAt(i);
                const Json fields = FieldsOf(*c);
                for (auto it = fields.begin(); it != fields.end(); ++it) known[c->type().name].insert(it.key());
                auto required = RequiredRefs().find(c->type().name);
                if (required == RequiredRefs().end()) continue;
                // The contains test must come first: fields is const, and indexing a const JSON
                // object with a key it lacks is not allowed.
                for (const std::string& field : required->second)
                    EXPECT_TRUE(fields.contains(field) && IsSet(fields[field]))
                        << l.file << ": " << PathOf(g) << " " << c->type().name << "." << field << " is not set";
            }
        std::vector<std::pair<std::string, std::vector<std::string>>> written;
        // A scene file keeps a list of root objects under "objects", while a template file is
        // itself one object.
        if (l.json.contains("objects"))
            for (const Json& o : l.json["objects"]) FieldsInFile(o, written);
        else
            FieldsInFile(l.json, written);
        for (const auto& [type, names] : written) {
            if (type == "Transform") continue;
            // Stops at an unknown type, because there is no component to compare its field names
            // with.
            ASSERT_NE(ComponentRegistry::Find(type), nullptr) << l.file << ": unknown component " << type;
            // If a type is written in the file but no component of it was built, its set is empty
            // and each of its written fields fails.
            for (const std::string& n : names)
                EXPECT_TRUE(known[type].count(n) == 1) << l.file << ": " << type << " has no field '" << n << "'";
        }
    }

    void CheckTriggers(const Loaded& l, int playerLayer, const std::set<int>& smallEggLayers) {
        for (GameObject* g : l.objects)
            for (int i = 1; i < g->componentCount(); ++i) {
                Component* c = g->GetComponentAt(i);
                const std::string& type = c->type().name;
                if (NeedsTriggerCollider(type)) {
                    EXPECT_TRUE(HasTriggerCollider(g)) << l.file << ": " << PathOf(g) << " " << type << " has no trigger collider";
                }
                // Masks are read from the live component, so one the file leaves out is judged by
                // the component's default.
                const Json fields = FieldsOf(*c);
                if (IsPlayerTrigger(type)) {
                    EXPECT_TRUE(LayerMask(fields["_triggerLayer"].get<std::int32_t>()).Contains(playerLayer))
                        << l.file << ": " << PathOf(g) << " " << type << " does not react to the player's layer";
                }
                if (type == "GameLogic::ConveyerBelt") {
                    // A belt has to accept each layer that any small egg template uses; accepting
                    // just one of them is not enough.
                    for (int layer : smallEggLayers)
                        EXPECT_TRUE(LayerMask(fields["layerMask"].get<std::int32_t>()).Contains(layer))
                            << l.file << ": " << PathOf(g) << " does not move small eggs on layer " << layer;
                }
            }
    }
};

TEST_F(ShippedSceneTest, EveryTemplateHasItsReferencesAndOnlyFieldsItsComponentsHave) {
    const std::vector<std::string> paths = TemplatePaths();
    // Without this, an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) CheckReferencesAndFields(LoadTemplate(path));
}

TEST_F(ShippedSceneTest, EverySceneHasItsReferencesAndOnlyFieldsItsComponentsHave) {
    const std::vector<std::string> names = SceneNames();
    // An exact match, so adding or removing a scene file means changing this list. It also proves
    // that both scenes are found before their contents are judged.
    ASSERT_EQ(names, (std::vector<std::string>{"Game", "Launch"}));
    for (const std::string& name : names) CheckReferencesAndFields(LoadScene(name));
}

// What the window draws: every mesh renderer names a shape it knows and has a visible size, and
// the things a player must tell apart each show a shape.
TEST_F(ShippedSceneTest, TheThingsAPlayerSeesHaveShapes) {
    const std::set<std::string> shapes{"Cube", "Sphere", "Cylinder", "Capsule", "Plane"};
    // Checks each renderer and returns how many there were. The caller decides whether zero is a
    // failure, since many templates may rightly draw nothing.
    auto check = [&](const Loaded& l) {
        int drawn = 0;
        for (GameObject* g : l.objects)
            if (auto* r = g->GetComponent<MeshRenderer>()) {
                ++drawn;
                EXPECT_EQ(shapes.count(r->mesh), 1u) << l.file << ": " << PathOf(g) << " draws an unknown shape " << r->mesh;
                // Only a Plane may be flat. A size of 2, 0, 2 passes for a Plane and fails for a
                // Cube, while a zero in x or z fails for every shape.
                EXPECT_TRUE(r->size.x > 0.f && r->size.z > 0.f && (r->size.y > 0.f || r->mesh == "Plane"))
                    << l.file << ": " << PathOf(g) << " has no size";
            }
        return drawn;
    };
    for (const std::string& path : TemplatePaths()) {
        // Calling rfind with position 0 can match only at the start, so it works as a prefix test.
        // The closing slash keeps Prefabs/Eggs/ apart from other folders whose names begin alike.
        // Coin, Diamond, FullBox and EggShop are compared as whole paths, so longer names do not
        // match.
        const bool mustShow = path.rfind("Prefabs/Eggs/", 0) == 0 || path.rfind("Prefabs/SpawnEggs/", 0) == 0 ||
                              path.rfind("Prefabs/EggSpawners/", 0) == 0 || path.rfind("Prefabs/Player/", 0) == 0 ||
                              path == "Prefabs/Factory/Coin" || path == "Prefabs/Factory/Diamond" ||
                              path == "Prefabs/Factory/FullBox" || path == "Prefabs/EggShop" ||
                              path.rfind("Prefabs/Homeland/Farmer/Farmer_", 0) == 0;
        // Runs for every template, because a bad shape or size is wrong anywhere; only the count
        // depends on mustShow.
        const int drawn = check(LoadTemplate(path));
        if (mustShow) {
            EXPECT_GT(drawn, 0) << path << " shows nothing in the window";
        }
    }
    // The box being filled holds its egg models in a box of its own, not in the air.
    {
        const Loaded group = LoadTemplate("Prefabs/Factory/BoxGroup");
        auto filling = std::find_if(group.objects.begin(), group.objects.end(),
                                    [](GameObject* g) { return g->GetComponent<GameLogic::Box>() != nullptr; });
        // Must stop here when no Box is found, because the iterator is dereferenced just below.
        ASSERT_NE(filling, group.objects.end());
        // Builds a Loaded by hand with only the objects from the filling box down, so a mesh
        // elsewhere in the group cannot satisfy the check. The JSON stays empty because check
        // reads just the file name and the objects.
        EXPECT_GT(check(Loaded{group.file, {}, [&] {
                      std::vector<GameObject*> under;
                      Collect(*filling, under);
                      return under;
                  }(), {}}), 0) << "the box being filled shows only its eggs";
    }
    const Loaded game = LoadScene("Game");
    check(game);
    for (const char* name : {"Ground", "Model", "Entity", "BeltFloor", "EggMachine", "EggSaleOffice", "EggCollector_1",
                             "Piece_0"}) {
        // Several objects may share a name. One of them with a renderer on the object itself is
        // enough; a renderer on a child does not count.
        const bool shown = std::any_of(game.objects.begin(), game.objects.end(), [name](GameObject* g) {
            return g->name() == name && g->GetComponent<MeshRenderer>() != nullptr;
        });
        EXPECT_TRUE(shown) << name << " shows nothing in the window";
    }
}

TEST_F(ShippedSceneTest, TriggersLetInThePlayerAndBeltsTheSmallEggs) {
    const int playerLayer = LayerMask::NameToLayer("Player");
    // A negative number means the project has no layer of that name, and the mask checks below
    // would then have nothing real to test.
    ASSERT_GE(playerLayer, 0);
    // The small eggs: one rigid body with exactly one solid collider each, on their own layer.
    std::set<int> eggLayers;
    // The egg layers must be complete before any belt is checked, so this is a pass of its own
    // ahead of the CheckTriggers loops.
    for (const std::string& path : TemplatePaths()) {
        if (path.rfind("Prefabs/SpawnEggs/", 0) != 0) continue;
        GameObject* egg = Resources::Load<GameObject>(path);
        ASSERT_NE(egg, nullptr) << path;
        EXPECT_NE(egg->GetComponent<Rigidbody>(), nullptr) << path;
        int solid = 0;
        // Adds 1 for each collider that is not a trigger, over the egg and its children. One solid
        // collider and one trigger give 1 and pass; two solid colliders give 2 and fail.
        for (Collider* c : egg->GetComponentsInChildren<Collider>(true)) solid += c->isTrigger ? 0 : 1;
        EXPECT_EQ(solid, 1) << path;
        EXPECT_NE(egg->layer(), playerLayer) << path << " would set off the player's triggers";
        eggLayers.insert(egg->layer());
    }
    // With no egg layers the belt check would loop over nothing and pass.
    ASSERT_FALSE(eggLayers.empty());
    for (const std::string& path : TemplatePaths()) CheckTriggers(LoadTemplate(path), playerLayer, eggLayers);
    for (const std::string& name : SceneNames()) CheckTriggers(LoadScene(name), playerLayer, eggLayers);

    // The player is what the triggers wait for: one body on that layer, nothing else of his on it.
    LoadScene("Game");
    // Game is loaded again just above because the loop over the scenes ended on Launch, the last
    // name in sorted order, and the tag search looks at the world as it stands now.
    const std::vector<GameObject*> players = GameObject::FindGameObjectsWithTag("Player");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->layer(), playerLayer);
    EXPECT_NE(players[0]->GetComponent<CharacterController>(), nullptr);
    std::vector<GameObject*> below;
    Collect(players[0], below);
    // Starts at 1 because Collect puts the player himself at index 0, and he is the one object
    // that must be on this layer.
    for (std::size_t i = 1; i < below.size(); ++i)
        EXPECT_NE(below[i]->layer(), playerLayer) << PathOf(below[i]) << " would count as a second player body";
}

TEST_F(ShippedSceneTest, TheFactoryHoldsTheConfiguredLinesWithDistinctSavesAndAReachableLoop) {
    const Loaded l = LoadScene("Game");
    // Both maps are filled in the same pass: the snapshots serve plain values, the objects serve
    // checks that follow references or search children. Indexing a type the scene lacks gives an
    // empty list, so the count check below reports 0.
    std::map<std::string, std::vector<Json>> byType;
    std::map<std::string, std::vector<GameObject*>> objectsByType;
    for (GameObject* g : l.objects)
        for (int i = 1; i < g->componentCount(); ++i) {
            Component* c = g->GetComponentAt(i);
            byType[c->type().name].push_back(FieldsOf(*c));
            objectsByType[c->type().name].push_back(g);
        }
    for (const char* single : {"GameLogic::Player::Player", "GameLogic::EggShop", "GameLogic::MoneyPicker",
                               "GameLogic::DiamondPicker", "GameLogic::ProductionLine::EggSaleOffice",
                               "GameLogic::Player::JoystickInput", "Camera", "GameLogic::CameraController"})
        EXPECT_EQ(byType[single].size(), 1u) << single;
    // Repeats the count from the loop as an ASSERT, since the loop's EXPECT does not stop the test
    // and the next line reads element 0.
    ASSERT_EQ(objectsByType["GameLogic::Player::JoystickInput"].size(), 1u);
    EXPECT_EQ(objectsByType["GameLogic::Player::JoystickInput"][0]->name(), "UI_Joysticks");

    // One line per configured row, with as many benches; only the first line's first bench is bought.
    const auto rows = cfg::ConfigManager::inst().GetProductionLineData();
    const auto& lines = byType["GameLogic::ProductionLine::ProductionLine"];
    ASSERT_EQ(lines.size(), rows.size());
    // Sets drop duplicates, so a set smaller than its list shows a shared id. Three lines with
    // saves 1, 1 and 2 leave two entries against three lines.
    std::set<int> lineIds, lineSaves, collectorSaves, collectorLines, officeSaves;
    int smallestId = 1 << 30;
    for (const auto* row : rows) smallestId = std::min(smallestId, row->Id);
    for (const Json& line : lines) {
        const int id = line["_lineId"].get<int>();
        lineIds.insert(id);
        lineSaves.insert(line["_saveId"].get<int>());
        const cfg::ProductionLineData* row = nullptr;
        for (const auto* r : rows)
            if (r->Id == id) row = r;
        // The row is dereferenced next to compare bench counts, so a line whose id has no row ends
        // the test here.
        ASSERT_NE(row, nullptr) << "line " << id << " has no table row";
        EXPECT_EQ(line["_lstWorkbenches"].size(), row->LstWorkbenchData.size()) << "line " << id;
    }
    EXPECT_EQ(lineSaves.size(), lines.size()) << "two lines share a save";
    int unlocked = 0;
    // Each bool adds 0 or 1, so the sum is the number of benches that start unlocked.
    for (const Json& bench : byType["GameLogic::ProductionLine::Workbench"]) unlocked += bench["_isUnlocked"].get<bool>();
    EXPECT_EQ(unlocked, 1);
    for (const Json& c : byType["GameLogic::EggCollector"]) {
        collectorSaves.insert(c["_saveId"].get<int>());
        collectorLines.insert(c["_lineId"].get<int>());
    }
    EXPECT_EQ(collectorSaves.size(), byType["GameLogic::EggCollector"].size()) << "two collectors share a save";
    // Compares whole sets, so it fails both for a line without a collector and for a collector
    // that names a line that is not there.
    EXPECT_EQ(collectorLines, lineIds) << "every line needs its own collector";
    for (const Json& o : byType["GameLogic::ProductionLine::EggSaleOffice"]) {
        officeSaves.insert(o["_saveId"].get<int>());
        EXPECT_TRUE(o["_canSellBox"].get<bool>());
    }
    EXPECT_EQ(officeSaves.size(), byType["GameLogic::ProductionLine::EggSaleOffice"].size());

    // Pay spots pay over a while; the spots that act on a stop need one.
    for (const Json& t : byType["GameLogic::MoneyTrigger"]) EXPECT_GT(t["_duration"].get<float>(), 0.f);
    for (const Json& t : byType["GameLogic::DiamondTrigger"]) EXPECT_GT(t["_duration"].get<float>(), 0.f);
    for (GameObject* g : objectsByType["GameLogic::ProductionLine::EggSaleOffice"]) {
        // Uses the live office instead of its snapshot, because the trigger behind the reference
        // has to be read as well and the snapshot holds only its id.
        auto* office = g->GetComponent<GameLogic::ProductionLine::EggSaleOffice>();
        ASSERT_NE(office->_sellEggTrigger.get(), nullptr);
        EXPECT_TRUE(FieldsOf(*office->_sellEggTrigger.get())["_isNeedStop"].get<bool>()) << "selling waits for a stop";
        EXPECT_NE(office->GetMoneyMatrix(), nullptr) << "the office pays into a coin pile";
    }
    for (GameObject* g : objectsByType["GameLogic::MoneyTrigger"])
        EXPECT_NE(g->GetComponentInChildren<TextMesh>(true), nullptr) << PathOf(g) << " shows no price";
    for (GameObject* g : objectsByType["GameLogic::Ad::AdRewardBox"]) {
        auto* trigger = g->GetComponentInChildren<MutualTrigger>(true);
        ASSERT_NE(trigger, nullptr) << PathOf(g);
        EXPECT_TRUE(FieldsOf(*trigger)["_isNeedStop"].get<bool>()) << PathOf(g) << " opens on a stop";
    }
    for (GameObject* g : objectsByType["GameLogic::Ad::AdRewardBoxController"]) {
        // The points are found by this exact child name, so renaming the object in the scene
        // breaks the check. At least one point must lie under it.
        Transform* points = g->transform()->Find("AppearPoints");
        ASSERT_NE(points, nullptr) << PathOf(g);
        EXPECT_GT(points->childCount(), 0) << PathOf(g);
    }
    for (const char* picker : {"GameLogic::MoneyPicker", "GameLogic::DiamondPicker"})
        for (GameObject* g : objectsByType[picker]) {
            EXPECT_NE(g->GetComponentInChildren<ParticleEndPosFixer>(true), nullptr) << picker;
            EXPECT_NE(g->GetComponentInChildren<ParticleSystem>(true), nullptr) << picker;
        }
}

// True when `g` is one of the list's objects or lies under one of them.
bool Under(const GameObject* g, const GameLogic::Homeland::BuiltStateObjectSwitcher::ObjectList& list) {
    // Starts at the object itself, so a listed object counts as under the list. With House listed,
    // Door below House does not match on the first step but matches on the second. An empty list
    // gives false.
    for (const Transform* t = g->transform(); t != nullptr; t = t->parent())
        for (const auto& entry : list)
            if (entry.get() == t->gameObject()) return true;
    return false;
}

TEST_F(ShippedSceneTest, TheHomelandHoldsEveryConfiguredAssetWithItsPayAndUpgradeSpotsInPlace) {
    using namespace GameLogic::Homeland;
    const Loaded l = LoadScene("Game");
    std::set<int> farmIds, buildingIds, roadIds, officeIds;
    std::vector<Farm*> farms;
    std::vector<Building*> buildings;
    std::vector<Road*> roads;
    std::vector<FarmerController*> houses;
    // With the using directive above, this is the homeland's office, not the production line class
    // of the same name.
    std::vector<EggSaleOffice*> offices;
    for (GameObject* g : l.objects) {
        // The comma keeps both additions under the one condition, so the list and the id set grow
        // together. A list longer than its set later means that two assets share an id.
        if (auto* f = g->GetComponent<Farm>()) farms.push_back(f), farmIds.insert(f->id);
        if (auto* b = g->GetComponent<Building>()) buildings.push_back(b), buildingIds.insert(b->id);
        if (auto* r = g->GetComponent<Road>()) roads.push_back(r), roadIds.insert(r->id);
        if (auto* h = g->GetComponent<FarmerController>()) houses.push_back(h);
        if (auto* o = g->GetComponent<EggSaleOffice>()) offices.push_back(o), officeIds.insert(o->id);
    }
    // Generic because each table has its own row type; all it needs is a range of pointers to
    // something with an Id.
    auto idsOf = [](const auto& rows) {
        std::set<int> ids;
        for (const auto* row : rows) ids.insert(row->Id);
        return ids;
    };
    cfg::ConfigManager& tables = cfg::ConfigManager::inst();
    // Set equality works both ways: a configured farm missing from the scene fails, and so does a
    // farm in the scene with no row. Buildings and roads are held to the same rule.
    EXPECT_EQ(farmIds, idsOf(tables.GetFarmData()));
    EXPECT_EQ(farms.size(), farmIds.size()) << "two farms share an id";
    EXPECT_EQ(buildingIds, idsOf(tables.GetBuildingData()));
    EXPECT_EQ(buildings.size(), buildingIds.size()) << "two buildings share an id";
    EXPECT_EQ(roadIds, idsOf(tables.GetRoadData()));
    EXPECT_EQ(roads.size(), roadIds.size()) << "two roads share an id";
    EXPECT_EQ(officeIds.size(), offices.size()) << "two homeland offices share an id";
    ASSERT_EQ(offices.size(), 1u);
    EXPECT_NE(offices[0]->moneyMatrix(), nullptr);
    EXPECT_NE(offices[0]->diamondMatrix(), nullptr);

    // The pay spot shows only while unbuilt; the upgrade spot waits for a stop and shows once built.
    auto checkSpots = [](const std::string& what, const BuiltStateObjectSwitcher* sw, const GameLogic::DiamondTrigger* pay,
                         const MutualTrigger* upgrade) {
        ASSERT_NE(sw, nullptr) << what;
        ASSERT_NE(pay, nullptr) << what;
        EXPECT_TRUE(Under(pay->gameObject(), sw->unbuiltObjects())) << what << ": the pay spot stays once built";
        EXPECT_FALSE(Under(pay->gameObject(), sw->builtObjects())) << what;
        // Roads pass null here because they have no upgrade spot. For farms and buildings a
        // missing upgrade trigger is caught by RequiredRefs, which lists _upgradeTrigger for both.
        if (upgrade == nullptr) return;
        EXPECT_EQ(dynamic_cast<const GameLogic::DiamondTrigger*>(upgrade), nullptr) << what << ": upgrade spot is a pay spot";
        // FieldsOf takes a non-const component because the registered writer does; the cast is
        // there only to read the field.
        EXPECT_TRUE(FieldsOf(*const_cast<MutualTrigger*>(upgrade))["_isNeedStop"].get<bool>()) << what;
        EXPECT_TRUE(Under(upgrade->gameObject(), sw->builtObjects())) << what << ": upgrade spot shows before the build";
    };
    for (Farm* f : farms) {
        const std::string what = "farm " + std::to_string(f->id);
        checkSpots(what, f->_builtStateSwitcher.get(), f->buildTrigger(), f->upgradeTrigger());
        // Finds the row by position, not by searching: farm 1 is index 0, farm 3 is index 2. The
        // farm table must therefore list its ids from 1 upward without gaps. An id beyond the
        // table makes at() throw.
        const auto* row = tables.GetFarmData().at(static_cast<std::size_t>(f->id - 1));
        // Spare points are allowed. With four spawner counts configured, five points pass and
        // three fail.
        EXPECT_GE(f->_lstSpawnerPoint.size(), row->LstSpawnerCountData.size()) << what << " has too few spawner points";
        ASSERT_NE(f->diamondMatrix(), nullptr) << what;
        EXPECT_TRUE(Under(f->diamondMatrix()->gameObject(), f->_builtStateSwitcher->builtObjects())) << what;
    }
    for (Building* b : buildings)
        checkSpots("building " + std::to_string(b->id), b->_builtStateSwitcher.get(), b->buildTrigger(), b->upgradeTrigger());
    for (Road* r : roads) {
        const std::string what = "road " + std::to_string(r->id);
        checkSpots(what, r->_builtStateSwitcher.get(), r->buildTrigger(), nullptr);
        EXPECT_FALSE(r->_builtStateSwitcher->builtObjects().empty()) << what << " has no pieces";
    }

    // One farmer house, part of farm 1's built look: its door and its farmers come with the farm.
    ASSERT_EQ(houses.size(), 1u);
    const Farm* houseFarm = houses[0]->gameObject()->GetComponentInParent<Farm>(true);
    ASSERT_NE(houseFarm, nullptr);
    EXPECT_EQ(houseFarm->id, 1);
    EXPECT_TRUE(Under(houses[0]->gameObject(), houseFarm->_builtStateSwitcher->builtObjects()))
        << "the farmers' house stands before its farm is built";
    EXPECT_TRUE(FieldsOf(*houses[0]->trigger())["_isNeedStop"].get<bool>());

    // The homeland's feature switcher shows every one of its spots once the homeland opens.
    GameObject* home = nullptr;
    // Only a root object counts, so something called Homeland deeper in the scene is not mistaken
    // for it.
    for (GameObject* g : l.objects)
        if (g->name() == "Homeland" && g->transform()->parent() == nullptr) home = g;
    ASSERT_NE(home, nullptr);
    auto* featureSwitcher = home->GetComponent<GameLogic::FeatureStateGameObjectSwitcher>();
    ASSERT_NE(featureSwitcher, nullptr) << "the homeland opens with no feature";
    const Json switcherFields = FieldsOf(*featureSwitcher);
    // Compared as a number because the component writes its feature as an integer.
    EXPECT_EQ(switcherFields["_feature"].get<int>(), static_cast<int>(GameLogic::FeatureEnum::Homeland));
    EXPECT_TRUE(switcherFields["_lockObjects"].empty());
    std::set<int> shownOnOpen;
    // These are the iid values that RefWriter puts in place of references, which lets the
    // snapshot's list be matched to live objects.
    for (const Json& r : switcherFields["_unlockObjects"]) shownOnOpen.insert(r["iid"].get<int>());
    // The same climb as Under, but by instance id, because the list here comes from a snapshot and
    // holds no pointers.
    auto underSwitcher = [&](const GameObject* g) {
        for (const Transform* t = g->transform(); t != nullptr; t = t->parent())
            if (shownOnOpen.count(t->gameObject()->GetInstanceID()) == 1) return true;
        return false;
    };
    // The house trigger is added by hand because the loop below gathers only diamond triggers.
    std::vector<const GameObject*> spots{houses[0]->trigger()->gameObject()};
    for (GameObject* g : l.objects)
        if (g->GetComponent<GameLogic::DiamondTrigger>() != nullptr) spots.push_back(g);
    // One for the house plus one pay spot per farm, building and road: 3 farms, 4 buildings and 2
    // roads would need 10. A diamond trigger anywhere else in the scene makes the count too large.
    EXPECT_EQ(spots.size(), 1 + farms.size() + buildings.size() + roads.size());
    for (const GameObject* spot : spots) {
        EXPECT_TRUE(spot->transform()->IsChildOf(home->transform())) << PathOf(spot);
        EXPECT_TRUE(underSwitcher(spot)) << PathOf(spot) << " is for sale before the homeland opens";
    }
    for (const auto* row : tables.GetFarmerData()) {
        // The row id becomes the end of the template name, so id 2 loads Farmer_2. Each configured
        // farmer needs a template named this way, with both components on its root object.
        const std::string path = Format("Prefabs/Homeland/Farmer/Farmer_{0}", row->Id);
        GameObject* farmer = Resources::Load<GameObject>(path);
        ASSERT_NE(farmer, nullptr) << path;
        EXPECT_NE(farmer->GetComponent<Farmer>(), nullptr) << path;
        EXPECT_NE(farmer->GetComponent<NavMeshAgent>(), nullptr) << path;
    }
}

} // namespace
} // namespace boottest
