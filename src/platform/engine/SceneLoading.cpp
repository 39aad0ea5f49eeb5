// Scenes, templates and copies: building objects from data, Instantiate, Resources, SceneManager.
#include "platform/engine/World.h"

#include "platform/lang/Json.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#ifndef HATCH_DEFAULT_ASSETS_DIR
// Used when the build defines no folder, and again when SetRoot gets an empty path. Being
// relative, it is resolved against the process's working directory.
#define HATCH_DEFAULT_ASSETS_DIR "assets"
#endif

Action<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Action<Scene> SceneManager::sceneUnloaded;

namespace {

std::filesystem::path& RootPath() {
    // A function-local static is built on first use, so start-up code in another file can ask for
    // the root without depending on initialisation order.
    static std::filesystem::path root = HATCH_DEFAULT_ASSETS_DIR;
    return root;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // For an empty file the insertion above sets the fail bit on ss, not on in, so the result is
    // an empty string and true.
    return static_cast<bool>(in) || in.eof();
}

// References within one file: {"ref": id} to an object or component of the file, {"asset": path}.
class FileContext final : public FieldReadContext {
public:
    explicit FileContext(std::string where) : where_(std::move(where)) {}

    // Works only for ids that Id() has already recorded, which is why fields are read after the
    // whole file is built. find() gives end() on a value that is not an object, so a bare number
    // or string falls through to the last warning. An unresolved reference warns and reads as
    // nullptr; loading continues.
    Object* ResolveRef(const Json& v) override {
        if (v.is_null()) return nullptr;
        if (auto r = v.find("ref"); r != v.end() && r->is_number_integer()) {
            auto it = ids_.find(r->get<std::int64_t>());
            if (it != ids_.end() && Object::IsAlive(it->second)) return Object::FindById(it->second);
            Warn("no object or component with id " + r->dump());
            return nullptr;
        }
        if (auto a = v.find("asset"); a != v.end() && a->is_string()) {
            // This can load a further template while the current one is still reading its fields.
            // LoadTemplate caches its root before that stage, so templates that refer to each
            // other do not load without end.
            GameObject* g = Resources::Load<GameObject>(a->get<std::string>());
            if (g == nullptr) Warn("missing template \"" + a->get<std::string>() + "\"");
            return g;
        }
        Warn("a reference must be null, {\"ref\": id} or {\"asset\": path}; got " + v.dump());
        return nullptr;
    }
    void BadField(std::string_view field, std::string_view expected) override {
        Warn("field '" + std::string(field) + "' should be " + std::string(expected));
    }
    void Warn(const std::string& what) const {
        Debug::LogWarning(where_ + ": " + (object_.empty() ? std::string() : "'" + object_ + "' ") +
                          (type_.empty() ? std::string() : type_ + ": ") + what);
    }
    // The id is optional. When two entries of a file carry the same number, the later one built
    // replaces the earlier as the target.
    void Id(const Json& j, const Object* o) {
        if (auto it = j.find("id"); it != j.end()) {
            if (it->is_number_integer()) ids_[it->get<std::int64_t>()] = o->GetInstanceID();
            else Warn("an \"id\" must be an integer");
        }
    }
    // Sets the names that prefix later warnings. An empty type means the message concerns the
    // object itself, so callers must update this before each new object or component.
    void At(std::string object, std::string type) {
        object_ = std::move(object);
        type_ = std::move(type);
    }

private:
    std::string where_;
    std::string object_, type_;
    // From the number written in the file to the runtime instance id. Each file gets its own
    // context, so the same number in two files does not clash.
    std::unordered_map<std::int64_t, ObjectId> ids_;
};

struct PendingFields {
    // An id instead of a pointer, so a component that is gone by the time fields are read can be
    // skipped.
    ObjectId component;
    // Points into the parsed document, not to a copy. The Json must stay alive and unmodified
    // until ReadFields has run.
    const Json* fields;
};

// Builds one object and, depth first, its children. Component fields are not read but queued in
// fields, because a reference may name something built later. Activation is left to the caller
// too: ActivateLoad refreshes the roots of a scene, while LoadTemplate does not. Bad values warn
// and keep their defaults; nullptr comes back only when j is not a JSON object.
GameObject* Build(World& w, const Json& j, GameObject* parent, int scene, const std::string& assetPath,
                  FileContext& ctx, std::vector<PendingFields>& fields) {
    if (!j.is_object()) {
        ctx.Warn("an object must be a JSON object");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
    // A non-empty assetPath is what marks the object as part of a template. The recursion passes
    // the same path down, so the whole tree is marked alike.
    const bool asset = !assetPath.empty();
    GameObject* g = w.NewObject(name, scene, asset);
    if (asset) const_cast<std::string&>(g->assetPath()) = assetPath;
    if (parent != nullptr) w.AttachBuilt(g, parent->transform());
    ctx.At(name, "");
    ctx.Id(j, g);

    bool active = true;
    // When the key is present but unreadable, active is reported as a bad field.
    if (auto it = j.find("active"); it != j.end() && !ReadFieldValue(*it, active, ctx)) ctx.BadField("active", "bool");
    if (!active) w.SetActive(g, false);
    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string()) g->SetTag(it->get<std::string>());
        else ctx.BadField("tag", "string");
    }
    if (auto it = j.find("layer"); it != j.end()) {
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 31)
            g->SetLayer(static_cast<int>(it->get<std::int64_t>()));
        else ctx.BadField("layer", "an integer 0..31");
    }
    Transform* t = g->transform();
    Vector3 v;
    Quaternion q;
    if (auto it = j.find("position"); it != j.end()) {
        if (ReadFieldValue(*it, v, ctx)) t->SetLocalPosition(v);
        else ctx.BadField("position", "[x,y,z]");
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        if (ReadFieldValue(*it, q, ctx)) t->SetLocalRotation(q);
        else ctx.BadField("rotation", "[x,y,z] degrees or [x,y,z,w]");
    }
    if (auto it = j.find("scale"); it != j.end()) {
        if (ReadFieldValue(*it, v, ctx)) t->SetLocalScale(v);
        else ctx.BadField("scale", "[x,y,z]");
    }

    if (auto list = j.find("components"); list != j.end()) {
        if (!list->is_array()) ctx.Warn("\"components\" must be an array");
        else
            for (const Json& cj : *list) {
                // Clears the component name left by the previous entry, so a warning about this
                // one does not blame its neighbour.
                ctx.At(name, "");
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    ctx.Warn("a component needs a \"type\" name");
                    continue;
                }
                const std::string typeName = cj["type"].get<std::string>();
                // Each object already got its Transform from NewObject, so an entry naming it is
                // passed over without a warning.
                if (typeName == "Transform") continue; // the pose lives on the object
                const ComponentType* type = ComponentRegistry::Find(typeName);
                if (type == nullptr) {
                    ctx.Warn("unknown component type '" + typeName + "'");
                    continue;
                }
                Component* c = w.AddComponent(g, *type);
                if (c == nullptr) continue;
                ctx.At(name, typeName);
                ctx.Id(cj, c);
                // Applies to components derived from Behaviour. A Renderer derives from Component
                // directly and lists its own enabled among its fields, so for it the value belongs
                // under "fields".
                if (auto e = cj.find("enabled"); e != cj.end()) {
                    if (!e->is_boolean()) ctx.BadField("enabled", "bool");
                    else if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(e->get<bool>());
                }
                if (auto f = cj.find("fields"); f != cj.end()) {
                    if (f->is_object()) fields.push_back({c->GetInstanceID(), &*f});
                    else ctx.Warn("\"fields\" must be an object");
                }
            }
    }
    if (auto list = j.find("children"); list != j.end()) {
        if (!list->is_array()) ctx.Warn("\"children\" must be an array");
        else
            for (const Json& child : *list) Build(w, child, g, scene, assetPath, ctx, fields);
    }
    return g;
}

// The second pass over a built file. With all ids recorded, a component of the first object can
// refer to one in the last. Components that no longer exist, or whose type has no read function,
// are skipped.
void ReadFields(FileContext& ctx, const std::vector<PendingFields>& fields) {
    for (const PendingFields& p : fields) {
        auto* c = dynamic_cast<Component*>(Object::FindById(p.component));
        if (c == nullptr || c->type().read == nullptr) continue;
        ctx.At(c->name(), c->type().name);
        c->type().read(*c, *p.fields, ctx);
    }
}

// Copies: references into the copied hierarchy go to the copies, others stay.
class CopyWrite final : public FieldWriteContext {
public:
    // Writes the runtime instance id, which means something only while this process runs. CopyRead
    // is the matching reader, so these values must not end up in a file.
    Json EncodeRef(const Object* o) override {
        if (o == nullptr) return nullptr;
        return Json{{"iid", o->GetInstanceID()}};
    }
};
class CopyRead final : public FieldReadContext {
public:
    explicit CopyRead(const std::unordered_map<ObjectId, ObjectId>& remap) : remap_(remap) {}
    // Say object 10 was copied as 50: a field that held 10 resolves to 50, while a field holding
    // 7, outside the copied tree, still resolves to 7. Null and malformed values give nullptr.
    Object* ResolveRef(const Json& v) override {
        auto it = v.find("iid");
        if (it == v.end() || !it->is_number_unsigned()) return nullptr;
        ObjectId id = it->get<ObjectId>();
        if (auto r = remap_.find(id); r != remap_.end()) id = r->second;
        return Object::FindById(id);
    }
    void BadField(std::string_view field, std::string_view expected) override {
        Debug::LogWarning("Copying field '" + std::string(field) + "': expected " + std::string(expected));
    }

private:
    // Held by reference; the map in Copy must outlive this reader and be complete before the first
    // read.
    const std::unordered_map<ObjectId, ObjectId>& remap_;
};

// Copies the structure and local pose of one object and its children, but not the component
// fields. It fills remap with old to new ids for objects, transforms and components, and pairs
// with the components whose fields Copy must transfer afterwards. The result is created as an
// ordinary object even when the source is a template.
GameObject* CopyTree(World& w, const GameObject* from, Transform* parent, int scene,
                     std::unordered_map<ObjectId, ObjectId>& remap, std::vector<std::pair<ObjectId, ObjectId>>& pairs) {
    GameObject* g = w.NewObject(from->name(), scene, false);
    // Nothing of the copy wakes until it is complete, even under an active parent.
    if (parent != nullptr) w.AttachBuilt(g, parent);
    if (!from->activeSelf()) w.SetActive(g, false);
    g->SetTag(from->tag());
    g->SetLayer(from->layer());
    const Transform* ft = from->transform();
    g->transform()->SetLocalPosition(ft->localPosition());
    g->transform()->SetLocalRotation(ft->localRotation());
    g->transform()->SetLocalScale(ft->localScale());
    remap[from->GetInstanceID()] = g->GetInstanceID();
    // Transforms need their own entry, since a field may refer to a Transform as well as to its
    // GameObject.
    remap[ft->GetInstanceID()] = g->transform()->GetInstanceID();
    // Starts at 1 because slot 0 is the Transform, which NewObject has already made and whose pose
    // is set above.
    for (int i = 1; i < from->componentCount(); ++i) {
        const Component* c = from->GetComponentAt(i);
        Component* copy = w.AddComponent(g, c->type());
        if (copy == nullptr) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
        remap[c->GetInstanceID()] = copy->GetInstanceID();
        pairs.emplace_back(c->GetInstanceID(), copy->GetInstanceID());
    }
    for (const Transform* child : ft->children()) CopyTree(w, child->gameObject(), g->transform(), scene, remap, pairs);
    return g;
}

// Keep puts the copy at the original's world position and rotation. Local leaves the local pose
// from CopyTree in place, or acts as Keep when there is no parent. World also matches the world
// scale under the parent. Given uses the caller's position and rotation.
enum class Placement { Keep, Local, World, Given };

// Runs in stages whose order matters: build the tree, copy the fields, place the root, then wake
// it. Woken code therefore sees its final position and references that already point into the
// copy.
GameObject* Copy(const GameObject* original, Transform* parent, Placement placement, const Vector3& pos,
                 const Quaternion& rot) {
    World& w = World::Get();
    if (original == nullptr) {
        Debug::LogError("The object to instantiate is null");
        return nullptr;
    }
    if (parent != nullptr && (parent->gameObject()->isAsset() || World::Destroying(parent->gameObject()))) {
        Debug::LogError("Cannot instantiate under '" + parent->name() + "': it is a template or being destroyed");
        parent = nullptr;
    }
    // The copy lives in its parent's scene, or in the active scene when it becomes a root,
    // whichever scene the original is in.
    const int scene = parent != nullptr ? parent->gameObject()->scene().handle() : w.activeScene_;
    std::unordered_map<ObjectId, ObjectId> remap;
    std::vector<std::pair<ObjectId, ObjectId>> pairs;
    GameObject* root = CopyTree(w, original, parent, scene, remap, pairs);
    root->SetName(original->name() + "(Clone)");

    CopyWrite writeCtx;
    CopyRead readCtx(remap);
    // Fields travel through a JSON value: the type's write function fills it and its read function
    // consumes it. Doing this after the entire tree exists lets a reference point at any part of
    // the copy, whatever the order of creation. A component lacking either function keeps its
    // default fields.
    for (const auto& [fromId, toId] : pairs) {
        auto* from = dynamic_cast<Component*>(Object::FindById(fromId));
        auto* to = dynamic_cast<Component*>(Object::FindById(toId));
        if (from == nullptr || to == nullptr || from->type().write == nullptr || to->type().read == nullptr) continue;
        Json j = Json::object();
        from->type().write(*from, j, writeCtx);
        to->type().read(*to, j, readCtx);
    }

    Transform* t = root->transform();
    const Transform* ot = original->transform();
    if (placement == Placement::Keep || (placement == Placement::Local && parent == nullptr)) {
        t->SetPosition(ot->position());
        t->SetRotation(ot->rotation());
    } else if (placement == Placement::World) {
        t->SetPosition(ot->position());
        t->SetRotation(ot->rotation());
        const Vector3 ps = parent->lossyScale();
        const Vector3 s = ot->lossyScale();
        // Divides the wanted world scale by the parent's: an original at 6 under a parent at 2
        // gets local scale 3. A parent axis of 0 gives 0 instead of a division by zero.
        t->SetLocalScale({ps.x != 0.f ? s.x / ps.x : 0.f, ps.y != 0.f ? s.y / ps.y : 0.f, ps.z != 0.f ? s.z / ps.z : 0.f});
    } else if (placement == Placement::Given) {
        t->SetPosition(pos);
        t->SetRotation(rot);
    }
    // Complete (objects, components, fields, inner references): now it wakes, in hierarchy order.
    const ObjectId id = root->GetInstanceID();
    w.RefreshActive(root);
    // Waking can run game code that destroys the copy, so root may no longer be valid here.
    // Looking it up by id returns nullptr in that case, and callers must expect it.
    return dynamic_cast<GameObject*>(Object::FindById(id));
}

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};
std::map<std::type_index, LoaderEntry>& Loaders() {
    static std::map<std::type_index, LoaderEntry> map = [] {
        std::map<std::type_index, LoaderEntry> m;
        // Built here, not as a namespace-scope list: other files register loaders during static start-up.
        m[std::type_index(typeid(TextAsset))] = {{".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ".html", ".htm", ".fnt"},
            [](const std::filesystem::path& file, std::string_view path) -> std::unique_ptr<Object> {
                std::string bytes;
                if (!ReadFile(file, bytes)) return nullptr;
                const auto slash = path.rfind('/');
                // The asset is named after the last part of its path: "Configs/tbegg" becomes
                // "tbegg", and a path with no slash is used whole.
                return std::make_unique<TextAsset>(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)),
                                                   std::move(bytes));
            }};
        return m;
    }();
    return map;
}

// Refuses an empty path, an absolute one, and one with ".." as a whole segment. "Configs/../tbegg"
// fails, while "Configs/a..b" passes because its dots are part of a name.
bool SafeAssetPath(std::string_view path) {
    if (path.empty()) return false;
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// A template with no file gives nullptr quietly, leaving the caller to report it; a file that
// exists but cannot be read or parsed is logged here.
GameObject* LoadTemplate(World& w, std::string_view path) {
    const std::filesystem::path file = Resources::Resolve(path, {".json"});
    if (file.empty()) return nullptr;
    std::string text;
    if (!ReadFile(file, text)) {
        Debug::LogError("Cannot read the template " + file.string());
        return nullptr;
    }
    Json data;
    try {
        // The arguments after the text mean no callback, throw on bad input, and accept comments.
        data = Json::parse(text, nullptr, true, true);
    } catch (const std::exception& e) {
        Debug::LogError("The template " + file.string() + " is not valid JSON: " + e.what());
        return nullptr;
    }
    if (!data.is_object()) {
        Debug::LogError("The template " + file.string() + " must hold one object");
        return nullptr;
    }
    FileContext ctx(file.string());
    std::vector<PendingFields> fields;
    // The root has no parent and scene 0, and it is not woken here: a template serves as a source
    // for copies.
    GameObject* root = Build(w, data, nullptr, 0, std::string(path), ctx, fields);
    if (root == nullptr) return nullptr;
    // Must come before ReadFields. A field may hold {"asset": path} naming this very template, and
    // the lookup then finds this entry instead of starting the load again.
    w.assetCache_[{std::type_index(typeid(GameObject)), std::string(path)}] = root->GetInstanceID();
    ReadFields(ctx, fields);
    return root;
}

// Reads and checks a scene file; false (logged) when it is missing or broken.
// What reading a scene file found wrong, for each caller to word.
struct SceneFault {
    enum class Kind { BadName, Missing, Unreadable, NotJson, NotScene } kind;
    std::string detail; // the parser's message for NotJson
};

// Scenes/<name>.json read and parsed (comments allowed, the house depth bound) into out.
std::optional<SceneFault> ReadScene(std::string_view name, Json& out) {
    using K = SceneFault::Kind;
    if (!SafeAssetPath(name)) return SceneFault{K::BadName, {}};
    const std::filesystem::path file = Resources::Resolve("Scenes/" + std::string(name), {".json"});
    if (file.empty()) return SceneFault{K::Missing, {}};
    std::string text;
    if (!ReadFile(file, text)) return SceneFault{K::Unreadable, {}};
    try {
        out = JsonUtil::ParseWithinDepth<Json>(text, true);
    } catch (const std::exception& e) {
        return SceneFault{K::NotJson, e.what()};
    }
    // A missing "objects" key is accepted and gives an empty scene; a key that is present must
    // hold an array.
    if (!out.is_object() || (out.contains("objects") && !out["objects"].is_array())) return SceneFault{K::NotScene, {}};
    return std::nullopt;
}

// Gets the scene's data at the moment of the request, so a bad name or file is reported to the
// caller while the current scenes are still untouched.
bool PrepareLoad(std::string_view name, LoadSceneMode mode, PendingLoad& out) {
    World& w = World::Get();
    // Data kept by ReadAhead is used when the names match exactly, and is used up: a second load
    // of the same scene reads the file again. A load of another scene leaves it in place.
    if (w.readAhead_ && w.readAhead_->first == name) {
        out.data = std::move(w.readAhead_->second);
        w.readAhead_.reset();
    } else if (const auto fault = ReadScene(name, out.data)) {
        const std::string scene = "Scene '" + std::string(name) + "' couldn't be loaded: ";
        switch (fault->kind) {
        case SceneFault::Kind::BadName: Debug::LogError(scene + "not a valid scene name"); break;
        case SceneFault::Kind::Missing:
        case SceneFault::Kind::Unreadable:
            Debug::LogError(scene + "no file Scenes/" + std::string(name) + ".json under " + Resources::root().string());
            break;
        case SceneFault::Kind::NotJson: Debug::LogError(scene + fault->detail); break;
        case SceneFault::Kind::NotScene: Debug::LogError(scene + "it must be {\"objects\": [...]}"); break;
        }
        return false;
    }
    out.name = std::string(name);
    out.mode = mode;
    return true;
}

// A std::exception from a listener is logged and goes no further, so the steps that follow in the
// activation still run. Other thrown types pass through.
template <class F> void Notify(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a ") + what + " listener: " + e.what());
    }
}

} // namespace

// Swaps in a scene whose data is already parsed. A Single load first destroys the objects of every
// scene but the persistent one and tells the listeners; both modes then build the objects, read
// their fields, wake the roots and announce the scene. References need the build finished, and
// listeners of sceneLoaded expect woken objects, so the stages cannot be reordered.
void World::ActivateLoad(PendingLoad& load) {
    struct Guard {
        bool& flag;
        // While the flag is set, a LoadScene call from a listener or a waking object goes to
        // deferredLoads_ instead of entering this function again.
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(activating_);
    if (load.mode == LoadSceneMode::Single) {
        // Scene handles, and then root ids, are gathered before anything is destroyed, so the
        // loops do not walk a container that destruction may change.
        std::vector<int> unloaded;
        for (auto& [handle, s] : scenes_)
            if (handle != persistentScene_) unloaded.push_back(handle);
        for (int handle : unloaded) {
            std::vector<ObjectId> roots;
            for (GameObject* g : scenes_[handle].roots) roots.push_back(g->GetInstanceID());
            for (ObjectId id : roots)
                if (Object* o = Find(id)) DestroyNow(o);
        }
        // Starts once all the old scenes have had their roots destroyed. The loaded flag drops
        // before each call, so a listener asking GetSceneByName no longer finds that scene.
        for (int handle : unloaded) {
            if (SceneData* s = SceneOf(handle)) s->loaded = false;
            Notify("sceneUnloaded", [&] { SceneManager::sceneUnloaded.SafeInvoke(Scene(handle)); });
        }
        // A scene that gained roots from a listener is kept for the moment; its objects move to
        // the new scene below.
        for (int handle : unloaded)
            if (SceneData* s = SceneOf(handle); s != nullptr && s->roots.empty()) scenes_.erase(handle);
    }
    // The counter just goes up, so an old Scene value does not come to mean the new scene.
    const int handle = nextScene_++;
    scenes_[handle] = SceneData{handle, load.name, true, {}};
    if (load.mode == LoadSceneMode::Single) {
        // Anything still in an unloaded scene (made by a listener) joins the new one.
        for (auto it = scenes_.begin(); it != scenes_.end();) {
            if (it->first != persistentScene_ && it->first != handle && !it->second.loaded) {
                for (GameObject* g : it->second.roots) {
                    SetSceneRecursive(g, handle);
                    scenes_[handle].roots.push_back(g);
                }
                it = scenes_.erase(it);
            } else {
                ++it;
            }
        }
        // An additive load skips this, so objects made by code keep joining the scene that was
        // active before.
        activeScene_ = handle;
    }

    FileContext ctx("Scenes/" + load.name + ".json");
    std::vector<PendingFields> fields;
    // Kept as ids because waking one root may destroy another; the lookup below then passes over
    // it.
    std::vector<ObjectId> roots;
    if (auto list = load.data.find("objects"); list != load.data.end())
        for (const Json& j : *list)
            if (GameObject* g = Build(*this, j, nullptr, handle, "", ctx, fields)) roots.push_back(g->GetInstanceID());
    ReadFields(ctx, fields);
    // Every object of the scene wakes before any of them starts.
    for (ObjectId id : roots)
        if (auto* g = dynamic_cast<GameObject*>(Find(id))) RefreshActive(g);
    Notify("sceneLoaded", [&] { SceneManager::sceneLoaded.SafeInvoke(Scene(handle), load.mode); });
    // Set for loads from LoadSceneAsync; a plain LoadScene has no operation to complete.
    if (load.operation) {
        load.operation->progress_ = 1.f;
        load.operation->done_ = true;
        // load shares ownership of the operation, so this pointer stays valid during the callback
        // even if the caller has dropped its own.
        AsyncOperation* op = load.operation.get();
        Notify("scene load completion", [&] { op->completed.SafeInvoke(op); });
    }
}

// Moves the oldest queued load on by one step per call; later ones wait, so scenes activate in the
// order requested. With framesTotal 3, three calls bring progress to about 0.3, 0.6 and 0.9, and
// the fourth activates the scene if that is allowed.
void World::AdvanceLoads() {
    if (loads_.empty()) return;
    PendingLoad& head = loads_.front();
    if (head.framesLeft > 0) {
        --head.framesLeft;
        head.operation->progress_ =
            0.9f * static_cast<float>(head.framesTotal - head.framesLeft) / static_cast<float>(head.framesTotal);
        return;
    }
    // A load held back here also holds back those queued behind it.
    if (!head.operation->allowSceneActivation()) return;
    // Taken out of the queue before activation, because a callback may call LoadSceneAsync, and
    // growing the vector would leave head dangling.
    PendingLoad load = std::move(head);
    loads_.erase(loads_.begin());
    ActivateLoad(load);
}

// --- Instantiate -----------------------------------------------------------------------------------

GameObject* Object::Instantiate(const GameObject* original) {
    return Copy(original, nullptr, Placement::Keep, {}, {});
}
GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    // Without a parent the flag makes no difference: the copy keeps the original's world position
    // and rotation.
    return Copy(original, parent, parent == nullptr ? Placement::Keep : instantiateInWorldSpace ? Placement::World : Placement::Local,
                {}, {});
}
GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    // Position and rotation are world values even under a parent, while the scale stays the
    // original's local scale.
    return Copy(original, parent, Placement::Given, position, rotation);
}

// --- Resources ---------------------------------------------------------------------------------------

void Resources::SetRoot(std::filesystem::path root) {
    // Assets cached earlier are still returned after a change of root, since the cache key holds
    // the type and path but not the folder.
    RootPath() = root.empty() ? std::filesystem::path(HATCH_DEFAULT_ASSETS_DIR) : std::move(root);
}

const std::filesystem::path& Resources::root() { return RootPath(); }

std::filesystem::path Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
    if (!SafeAssetPath(path)) return {};
    std::error_code ec;
    // The order of extensions sets the priority: with both tbegg.txt and tbegg.json present, a
    // TextAsset comes from the .txt because that is listed first.
    for (const std::string& ext : extensions) {
        std::filesystem::path file = RootPath() / (std::string(path) + ext);
        // The overload taking ec reports a file system error as "not a file" instead of throwing,
        // so the search moves on to the next extension.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

// Looks in the cache, then builds a template or calls the type's loader. Failures give nullptr and
// are not cached, so a later call tries the file again.
Object* Resources::LoadOfType(std::type_index type, std::string_view path) {
    World& w = World::Get();
    if (!SafeAssetPath(path)) {
        if (!path.empty()) Debug::LogWarning("Not an asset path: \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The type is part of the key: one .json file loaded both as TextAsset and as GameObject gives
    // two separate assets.
    const auto key = std::make_pair(type, std::string(path));
    if (auto it = w.assetCache_.find(key); it != w.assetCache_.end()) {
        // The cached id may belong to an asset destroyed since, for example by UnloadAsset. Such
        // an entry is dropped and the file is loaded anew.
        if (Object* o = w.Find(it->second)) return o;
        w.assetCache_.erase(it);
    }
    if (type == std::type_index(typeid(GameObject))) return LoadTemplate(w, path);
    auto& loaders = Loaders();
    auto entry = loaders.find(type);
    if (entry == loaders.end()) {
        // Any object type: look for a loader of a type it could be (a TextAsset asked as Object).
        if (type != std::type_index(typeid(Object))) return nullptr;
        entry = loaders.find(std::type_index(typeid(TextAsset)));
    }
    const std::filesystem::path file = Resolve(path, entry->second.extensions);
    if (file.empty()) return nullptr;
    std::unique_ptr<Object> asset;
    try {
        asset = entry->second.loader(file, path);
    } catch (const std::exception& e) {
        Debug::LogError("Cannot load " + file.string() + ": " + e.what());
        return nullptr;
    }
    if (!asset) return nullptr;
    Object* raw = asset.get();
    // The world takes ownership, while the cache holds just the id; raw stays valid because moving
    // the unique_ptr does not move the object.
    w.ownedAssets_.push_back(std::move(asset));
    w.assetCache_[key] = raw->GetInstanceID();
    return raw;
}

void Resources::RegisterLoaderOfType(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    // Registering a type again replaces both its extensions and its loader, the built-in TextAsset
    // entry included.
    Loaders()[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

void Resources::UnloadUnusedAssets() {
    World& w = World::Get();
    std::vector<ObjectId> ids;
    // Ids are copied out first so that releasing an asset cannot disturb this walk over the cache.
    // No check is made for remaining references: each entry that still resolves is released.
    for (const auto& [key, id] : w.assetCache_) ids.push_back(id);
    for (ObjectId id : ids) {
        Object* o = w.Find(id);
        if (o == nullptr) continue;
        if (auto* g = dynamic_cast<GameObject*>(o)) {
            w.FreeQuietly(g);
        } else {
            w.DestroyNow(o);
        }
    }
    w.assetCache_.clear();
}

bool Resources::UnloadAsset(Object* asset) {
    if (asset == nullptr) return false;
    if (dynamic_cast<GameObject*>(asset) != nullptr || dynamic_cast<Component*>(asset) != nullptr) {
        Debug::LogError("UnloadAsset may only be used on individual assets, not on \"" + asset->name() +
                        "\", a template or one of its components");
        return false;
    }
    World& w = World::Get();
    const ObjectId id = asset->GetInstanceID();
    // The cache is keyed by type and path, so finding an asset by its id takes a walk over the
    // entries.
    const bool loaded = std::any_of(w.assetCache_.begin(), w.assetCache_.end(),
                                    [id](const auto& entry) { return entry.second == id; });
    if (!loaded) return false;
    // The cache entry is left behind with an id that no longer resolves; the next LoadOfType for
    // that path removes it.
    w.DestroyNow(asset);
    return true;
}

// --- SceneManager ----------------------------------------------------------------------------------

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    PendingLoad load;
    // The file is read now even when the activation is deferred, so a failed load leaves the
    // current scenes as they are.
    if (!PrepareLoad(name, mode, load)) return;
    World& w = World::Get();
    // Never in the middle of game callbacks or of another scene's activation.
    if (w.inFrame_ || w.activating_) w.deferredLoads_.push_back(std::move(load));
    else w.ActivateLoad(load);
}

// Returns nullptr when the scene cannot be read, so check the result before using it. Otherwise
// the scene arrives through AdvanceLoads, some calls later.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    PendingLoad load;
    if (!PrepareLoad(name, mode, load)) return nullptr;
    load.operation = std::make_shared<AsyncOperation>();
    load.framesTotal = load.framesLeft = 3;
    // Copied before load is moved into the queue, which leaves load.operation empty.
    auto op = load.operation;
    World::Get().loads_.push_back(std::move(load));
    return op;
}

// Success is an empty optional; a value is the reason for failure, returned to the caller instead
// of logged.
std::optional<std::string> SceneManager::ReadAhead(std::string_view name) {
    World& w = World::Get();
    // There is a single slot, emptied first, so after a failed call no earlier scene is left
    // waiting in it.
    w.readAhead_.reset();
    Json data;
    const std::string where = "Scenes/" + std::string(name) + ".json";
    if (const auto fault = ReadScene(name, data)) {
        switch (fault->kind) {
        case SceneFault::Kind::BadName: return "\"" + std::string(name) + "\" is not a valid scene name";
        case SceneFault::Kind::Missing: return "there is no " + where + " under " + Resources::root().string();
        case SceneFault::Kind::Unreadable: return where + " cannot be read";
        case SceneFault::Kind::NotJson: {
            std::string what = fault->detail;
            if (what.size() > JsonUtil::MaxErrorLength) what = what.substr(0, JsonUtil::MaxErrorLength) + "...";
            return where + " is not valid JSON: " + what;
        }
        case SceneFault::Kind::NotScene: return where + " is not a scene: it must be {\"objects\": [...]}";
        }
    }
    w.readAhead_.emplace(std::string(name), std::move(data));
    return std::nullopt;
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().activeScene_); }

bool SceneManager::SetActiveScene(Scene scene) {
    World& w = World::Get();
    const SceneData* s = w.SceneOf(scene.handle());
    // Refuses an unknown handle, a scene already unloaded and the persistent scene, leaving the
    // active scene unchanged.
    if (s == nullptr || !s->loaded || scene.handle() == w.persistentScene_) return false;
    w.activeScene_ = scene.handle();
    return true;
}

// When loaded scenes share a name, the first one met in the table is returned; with no match the
// result is a default Scene, whose handle is 0.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& [handle, s] : World::Get().scenes_)
        if (s.loaded && s.name == name && handle != World::Get().persistentScene_) return Scene(handle);
    return Scene();
}

// Leaves out the persistent scene, and also scenes still in the table but already marked unloaded,
// as during the sceneUnloaded calls.
int SceneManager::sceneCount() {
    const World& w = World::Get();
    int n = 0;
    for (const auto& [handle, s] : w.scenes_)
        if (s.loaded && handle != w.persistentScene_) ++n;
    return n;
}
