/*
 * Loads scenes, templates and text assets from files the tests write themselves, and checks what
 * gets built, in which order it wakes and what is reported. Recorder components log their
 * callbacks as "name:callback", and Take() hands over and empties that log, so a test can look at
 * one phase at a time. Holder and Peeker carry fields that are filled from JSON and then copied by
 * Instantiate. Refusals are counted through the captured log lines.
 */
#include "EngineTestSupport.h"

namespace {

using Strings = std::vector<std::string>;

// The child stands inside First, so a walk through the tree in file order gives First, Kid,
// Second, the order the tests expect for callbacks.
const char* kTwoObjects = R"({"objects": [
  {"name": "First", "components": [{"type": "Recorder"}],
   "children": [{"name": "Kid", "components": [{"type": "Recorder"}]}]},
  {"name": "Second", "components": [{"type": "Recorder"}]}
]})";

TEST_F(EngineTest, SceneObjectsAllWakeBeforeAnyStarts) {
    WriteAsset("Scenes/Level.json", kTwoObjects);
    SceneManager::sceneLoaded += [](Scene s, LoadSceneMode) { Events().push_back("loaded " + s.name()); };
    // Outside a frame the load is carried out at once: waking and the sceneLoaded event belong to
    // this call, while Start waits for the next step.
    SceneManager::LoadScene("Level");
    Engine::Step(0.f);
    // Awake and OnEnable come in pairs per object, but no Start runs until the whole scene is
    // awake and announced, so a Start may look for any object of its scene.
    EXPECT_EQ(Take(), (Strings{"First:Awake", "First:OnEnable", "Kid:Awake", "Kid:OnEnable", "Second:Awake",
                               "Second:OnEnable", "loaded Level", "First:Start", "Kid:Start", "Second:Start",
                               "First:Update", "Kid:Update", "Second:Update", "First:LateUpdate", "Kid:LateUpdate",
                               "Second:LateUpdate"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    ASSERT_NE(GameObject::Find("First/Kid"), nullptr);
    // A bare name finds a nested object too; the path form above spells out the parent.
    EXPECT_EQ(GameObject::Find("Kid")->transform()->parent()->gameObject()->name(), "First");
}

TEST_F(EngineTest, SingleLoadKeepsPersistentObjectsAndUnloadsFirst) {
    WriteAsset("Scenes/Init.json", R"({"objects": [{"name": "Keeper"}, {"name": "Boot", "components": [{"type": "Recorder"}]}]})");
    WriteAsset("Scenes/Game.json", R"({"objects": [{"name": "World", "components": [{"type": "Recorder"}]}]})");
    SceneManager::LoadScene("Init");
    Ref<GameObject> keeper = GameObject::Find("Keeper");
    Object::DontDestroyOnLoad(keeper.get());
    Ref<GameObject> boot = GameObject::Find("Boot");
    Engine::Step(0.f);
    // Drops the events of the first scene's own start, so that the list checked below begins with
    // the asynchronous load.
    Take();

    SceneManager::sceneUnloaded += [](Scene s) { Events().push_back("unloaded " + s.name()); };
    SceneManager::sceneLoaded += [](Scene s, LoadSceneMode) { Events().push_back("loaded " + s.name()); };
    std::vector<float> progress;
    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    bool completed = false;
    op->completed += [&](AsyncOperation* o) { completed = o->isDone(); };
    while (!op->isDone()) {
        // Progress is noted before the frame is stepped. That gives 0, 0.3, 0.6 and 0.9, and the
        // fourth step completes the load, so 1 does not appear in the list.
        progress.push_back(op->progress());
        Engine::Step(0.016f);
        // Keeps the loop from running forever if the operation does not finish.
        ASSERT_LT(progress.size(), 20u);
    }
    const std::vector<float> expected{0.f, 0.3f, 0.6f, 0.9f};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6f);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(boot);
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    Strings events;
    // Whether a 0.016 s frame holds a fixed step depends on the fixed interval, so those events
    // are left out of the comparison.
    for (const std::string& e : Take())
        if (e.find("FixedUpdate") == std::string::npos) events.push_back(e);
    const Strings head(events.begin(), events.begin() + 6);
    // The old scene stays in play for three full frames while the new one is being loaded.
    EXPECT_EQ(head, (Strings{"Boot:Update", "Boot:LateUpdate", "Boot:Update", "Boot:LateUpdate", "Boot:Update",
                             "Boot:LateUpdate"}));
    const Strings tail(events.begin() + 6, events.end());
    // In the fourth frame the old scene is torn down and reported before the new one wakes, and
    // the new objects still get their Start and updates in that same frame.
    EXPECT_EQ(tail, (Strings{"Boot:OnDisable", "Boot:OnDestroy", "unloaded Init", "World:Awake", "World:OnEnable",
                             "loaded Game", "World:Start", "World:Update", "World:LateUpdate"}));
    // The place that holds persistent objects has a scene name of its own but does not count as a
    // loaded scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(EngineTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    WriteAsset("Scenes/Next.json", R"({"objects": [{"name": "N", "components": [{"type": "Recorder"}]}]})");
    class Loader : public MonoBehaviour {
    public:
        // Logging after the request shows that LoadScene returned before anything was loaded;
        // otherwise "N:Awake" would come before "asked".
        void Update() override { SceneManager::LoadScene("Next"); Events().push_back("asked"); }
    };
    GameObject::Create("L")->AddComponent<Loader>();
    Engine::Step(0.f);
    // N wakes at the end of the frame but has no Start yet, as the updates of this frame are
    // already over.
    EXPECT_EQ(Take(), (Strings{"asked", "N:Awake", "N:OnEnable"}));
}

TEST_F(EngineTest, BrokenScenesAreRefusedAndTheOldSceneStays) {
    WriteAsset("Scenes/Bad.json", "{ not json");
    GameObject::Create("Stay");
    SceneManager::LoadScene("Bad");
    SceneManager::LoadScene("Missing");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    SceneManager::LoadScene("../secret");
    // A load replaces the current scene, so finding this object shows that a faulty file is
    // noticed before anything is unloaded.
    EXPECT_NE(GameObject::Find("Stay"), nullptr);
    // One line for each of the four refused requests, including the asynchronous one, which also
    // returns null in place of an operation.
    EXPECT_EQ(logged.size(), 4u);
}

// A scene read ahead (the start-up check) is what its next load builds, without reading the file
// again; a faulty one is reported in words and kept back, and its load then reports for itself.
TEST_F(EngineTest, AScenesReadAheadIsWhatItsNextLoadBuilds) {
    WriteAsset("Scenes/Ahead.json", kTwoObjects);
    EXPECT_EQ(SceneManager::ReadAhead("Ahead"), std::nullopt);
    // With the file broken on disk, only the content read ahead can still build the scene.
    WriteAsset("Scenes/Ahead.json", "{ not json");
    SceneManager::LoadScene("Ahead");
    EXPECT_NE(GameObject::Find("Second"), nullptr);
    EXPECT_TRUE(logged.empty());
    SceneManager::LoadScene("Ahead"); // kept for one load only: this one reads the broken file
    EXPECT_EQ(logged.size(), 1u);
    logged.clear();

    // The cases fail at different points: text that does not parse, JSON of the wrong shape, and
    // brackets nested 1000 deep, which must end in a message and not in runaway recursion.
    const struct Case { const char* what; std::string text; const char* said; } cases[] = {
        {"not JSON", "{ not json", "Scenes/Faulty.json is not valid JSON: "},
        {"not a scene", R"({"objects": 3})", "Scenes/Faulty.json is not a scene"},
        {"nested too deep", std::string(1000, '[') + std::string(1000, ']'), "nested deeper than"},
    };
    for (const Case& c : cases) {
        WriteAsset("Scenes/Faulty.json", c.text);
        const auto fault = SceneManager::ReadAhead("Faulty");
        ASSERT_TRUE(fault.has_value()) << c.what;
        EXPECT_NE(fault->find(c.said), std::string::npos) << *fault;
        SceneManager::LoadScene("Faulty");
        // ReadAhead returns its fault as text and logs nothing, so the single line comes from
        // LoadScene.
        EXPECT_EQ(logged.size(), 1u) << c.what;
        logged.clear();
    }
    EXPECT_NE(SceneManager::ReadAhead("Nowhere")->find("there is no Scenes/Nowhere.json"), std::string::npos);
}

// Holds one field of each kind under test: a number, a reference to a component, a reference to an
// asset, a nested struct, a list and a layer mask.
class Holder : public MonoBehaviour {
public:
    // The defaults differ from the values in the JSON below, so a member that was not read would
    // show.
    struct Param { float height = 1.f; int count = 0; HATCH_STRUCT_FIELDS(height, count) };
    // The base class comes first, then the fields. The keys under "fields" in the JSON match these
    // names exactly, leading underscore included.
    HATCH_FIELDS(MonoBehaviour, speed, _target, _prefab, _param, _names, _mask)
    float speed = 0.f;
    Ref<Transform> _target;
    Ref<GameObject> _prefab;
    Param _param;
    std::vector<std::string> _names;
    LayerMask _mask;
};

TEST_F(EngineTest, TemplatesAndCopiesCarryFieldsAndInnerReferences) {
    // The type name in the JSON is looked up among registered components, so this must come before
    // the load; an unknown name such as "Nope" is logged and left out.
    HATCH_REGISTER_COMPONENT(Holder);
    WriteAsset("Prefabs/Coin.json", R"({"name": "Coin", "scale": [2, 2, 2]})");
    // The ref 2 in _target is the id of the Lid object further down. It is met before that object
    // is read, so it can be resolved only once the tree is known.
    WriteAsset("Prefabs/Box.json", R"({"name": "Box", "id": 1, "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [{"type": "Holder", "fields": {"speed": 2.5, "_target": {"ref": 2}, "_prefab": {"asset": "Prefabs/Coin"},
                      "_param": {"height": 3.0, "count": 4}, "_names": ["a", "b"], "_mask": 4096}},
                     {"type": "Nope"}, {"type": "BoxCollider", "enabled": false, "fields": {"isTrigger": true, "size": [1, 2, 3]}}],
      "children": [{"name": "Lid", "id": 2, "active": false, "position": [0, 1, 0]}]})");

    GameObject* box = Resources::Load<GameObject>("Prefabs/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isAsset());
    EXPECT_EQ(logged.size(), 1u); // the unknown component type
    // A second load returns the same template, so its address can serve as its identity.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Box"), box);
    EXPECT_NE(box->GetComponentInChildren<BoxCollider>(), nullptr); // templates are searched by their active flags
    EXPECT_EQ(box->GetComponent<Holder>()->_target.get(), box->transform()->Find("Lid"));
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/None"), nullptr);

    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10.f, 0.f, 0.f});
    GameObject* copy = Object::Instantiate(box, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    EXPECT_FALSE(copy->isAsset());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1.f, 2.f, 3.f));
    // The position from the file is local to the new parent: 10 + 1 = 11 in world space.
    EXPECT_NEAR(copy->transform()->position().x, 11.f, 1e-5f);
    auto* h = copy->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    // A reference within the template is turned to the matching part of the copy. Left as it was,
    // the copies would all act on the template's Lid.
    EXPECT_EQ(h->_target.get(), copy->transform()->Find("Lid"));
    // A reference to an asset, by contrast, still points to the one shared template after copying.
    EXPECT_EQ(h->_prefab.get(), Resources::Load<GameObject>("Prefabs/Coin"));
    EXPECT_FLOAT_EQ(h->_param.height, 3.f);
    EXPECT_EQ(h->_param.count, 4);
    EXPECT_EQ(h->_names, (std::vector<std::string>{"a", "b"}));
    // 4096 is 1 << 12, so this holds as long as Player is layer 12.
    EXPECT_TRUE(h->_mask.Contains(LayerMask::NameToLayer("Player")));
    auto* collider = copy->GetComponent<BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(collider->isTrigger);
    EXPECT_EQ(collider->size, Vector3(1.f, 2.f, 3.f));
    EXPECT_FALSE(copy->transform()->Find("Lid")->gameObject()->activeSelf());

    // A copy of a live object keeps references that point outside it.
    GameObject* other = GameObject::Create("Other");
    h->_target = other->transform();
    h->speed = 7.f;
    // Copying a component copies its whole object and returns the matching component of the copy,
    // which is why the object's name gains a second "(Clone)".
    Holder* second = Object::Instantiate(h);
    EXPECT_EQ(second->_target.get(), other->transform());
    EXPECT_FLOAT_EQ(second->speed, 7.f);
    EXPECT_EQ(second->gameObject()->name(), "Box(Clone)(Clone)");
}

// Notes, as it wakes, what of its copy it can already see: the child's component, its own field and
// the child's, and whether its reference points into its own copy.
class Peeker : public Recorder {
public:
    HATCH_FIELDS(Recorder, value, _kid)
    int value = 0;
    Ref<Recorder> _kid;

    void Awake() override {
        const Recorder* kid = nullptr;
        // The search includes the component's own object, so it has to skip itself to find the
        // child.
        for (const Recorder* r : GetComponentsInChildren<Recorder>())
            if (r != this) kid = r;
        std::string seen = kid == nullptr ? std::string("no child") : kid->name() + " '" + kid->label + "'";
        seen += " value " + std::to_string(value);
        // A reference still aimed at the original's child would have another parent and be
        // reported as stray.
        seen += _kid && _kid->transform()->parent() == transform() ? " own ref" : " stray ref";
        // Written before the base Awake, so the finding stands ahead of the plain "Awake" entry in
        // the log.
        Note("Awake sees " + seen);
        Recorder::Awake();
    }
};

TEST_F(EngineTest, ACopyWakesOnlyOnceItIsComplete) {
    HATCH_REGISTER_COMPONENT(Peeker);
    // Here id 2 belongs to the Recorder component of Lid, not to the object, since _kid refers to
    // a component.
    WriteAsset("Prefabs/Box.json", R"({"name": "Box", "components": [{"type": "Peeker", "fields": {"value": 5, "_kid": {"ref": 2}}}],
      "children": [{"name": "Lid", "components": [{"type": "Recorder", "id": 2, "fields": {"label": "lid"}}]}]})");
    GameObject* box = Resources::Load<GameObject>("Prefabs/Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Take().empty()); // templates never wake

    struct Case {
        const char* name;
        bool underParent;
        bool fromLiveCopy; // the original is a woken scene object, not the template
    };
    const Case cases[] = {
        {"template under an active parent", true, false},
        {"template at the top level", false, false},
        {"live object under an active parent", true, true},
    };
    GameObject* parent = GameObject::Create("Parent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject* original = box;
        if (c.fromLiveCopy) {
            original = Object::Instantiate(box);
            Engine::Step(0.f);
            // Removes the waking and first frame of the original, leaving just the events of the
            // copy to compare.
            Take();
        }
        GameObject* copy = c.underParent ? Object::Instantiate(original, parent->transform()) : Object::Instantiate(original);
        ASSERT_NE(copy, nullptr);
        const std::string n = copy->name();
        // The parent wakes first and already sees the child with its label, although the child's
        // own Awake is still to come: the copy is filled in completely before any part of it
        // wakes.
        EXPECT_EQ(Take(), (Strings{n + ":Awake sees Lid 'lid' value 5 own ref", n + ":Awake", n + ":OnEnable", "Lid:Awake",
                                   "Lid:OnEnable"}));
        // The live original would update along with the copy and mix into the frame checked below.
        // It was created here as a non-const object, so casting const away is allowed; the
        // template must not be destroyed this way.
        if (c.fromLiveCopy) Object::DestroyImmediate(const_cast<GameObject*>(original));
        Take();
        Engine::Step(0.f);
        Strings frame;
        for (const std::string& e : Take())
            if (e.find("FixedUpdate") == std::string::npos) frame.push_back(e);
        EXPECT_EQ(frame, (Strings{n + ":Start", "Lid:Start", n + ":Update", "Lid:Update", n + ":LateUpdate", "Lid:LateUpdate"}));
        // Clears the scene for the next case, so the shared parent has no earlier copy beneath it.
        Object::DestroyImmediate(copy);
        Take();
    }
}

TEST_F(EngineTest, TextAssetsByPathWithoutExtension) {
    WriteAsset("Configs/tbegg.json", R"([{"id": 1}])");
    auto* text = Resources::Load<TextAsset>("Configs/tbegg");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), R"([{"id": 1}])");
    // An asset takes the last part of its path as its name, without folder or extension.
    EXPECT_EQ(text->name(), "tbegg");
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/missing"), nullptr);
}

// One asset goes back: references to it read as none and the next load reads the file again.
// Templates, and objects the engine did not load, are not its to release.
TEST_F(EngineTest, UnloadAssetReleasesOneLoadedAssetOnly) {
    WriteAsset("Configs/a.json", "old");
    WriteAsset("Configs/b.json", "kept");
    WriteAsset("Prefabs/Box.json", R"({"name": "Box"})");
    Ref<TextAsset> a = Resources::Load<TextAsset>("Configs/a");
    Ref<TextAsset> b = Resources::Load<TextAsset>("Configs/b");
    Ref<GameObject> box = Resources::Load<GameObject>("Prefabs/Box");
    ASSERT_TRUE(a && b && box);
    // Changing the file while the asset is loaded makes a reread visible: "old" would mean that
    // the cached text came back.
    WriteAsset("Configs/a.json", "new");

    EXPECT_TRUE(Resources::UnloadAsset(a.get()));
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/a")->text(), "new");
    EXPECT_EQ(Resources::Load<TextAsset>("Configs/b"), b.get()) << "the others stay loaded";

    // A refused release returns false, logs one line and leaves the template loaded under the same
    // address. The successful release above logged nothing.
    EXPECT_FALSE(Resources::UnloadAsset(box.get()));
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Box"), box.get());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("UnloadAsset"), std::string::npos);

    // This object lives on the stack and was not handed out by Resources, so releasing it would be
    // an error; it has to come through with its text intact.
    TextAsset loose("loose", "mine");
    EXPECT_FALSE(Resources::UnloadAsset(&loose));
    EXPECT_EQ(loose.text(), "mine");
    EXPECT_FALSE(Resources::UnloadAsset(nullptr));
}

} // namespace
