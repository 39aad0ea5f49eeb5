/*
 * Implements scene objects and the lookups over them, mostly as thin calls into the World
 * singleton, which creates objects, switches them on or off and adds components. Name and tag
 * searches share one route: SceneObjects gathers a depth-first list from the scenes' root objects,
 * and the search returns matches in that order. Scene methods keep no data of their own; they look
 * their handle up in World on each call and give empty answers when it is no longer known.
 */
#include "platform/engine/World.h"

#include "platform/lang/Log.h"

GameObject::GameObject() = default;
GameObject::~GameObject() {
    // Components go before the object's own id leaves the table, last added first.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    World& w = World::Get();
    GameObject* g = w.NewObject(std::move(name), w.activeScene_, false);
    // The class starts this flag false and activeSelf_ true, so it has to be set here for
    // active-only searches to see the new object.
    g->activeInHierarchy_ = true;
    return g;
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_->parent();
    return p != nullptr ? p->gameObject() : nullptr;
}

void GameObject::SetLayer(int layer) {
    // The range matches the 32 bits of a LayerMask; a refused value leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be in the range 0..31; '" + name() + "' was given " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) { World::Get().SetActive(this, value); }

Component* GameObject::AddComponentOfType(const ComponentType& type) { return World::Get().AddComponent(this, type); }

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (type == nullptr) {
        Debug::LogError("Unknown component type '" + std::string(typeName) + "' for '" + name() + "'");
        return nullptr;
    }
    return AddComponentOfType(*type);
}

// Handlers run in component order. The loop indexes and rereads size() because a handler may add
// components, which can reallocate the vector and would break an iterator; a component added at
// the end this way is reached too.
void GameObject::SendMessage(std::string_view method, SendMessageOptions options) {
    bool received = false;
    const ObjectId self = GetInstanceID();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        auto it = c->type().messages.find(method);
        if (it == c->type().messages.end()) continue;
        received = true;
        it->second(*c);
        // A handler may destroy this very object. The id was copied to a local beforehand, so the
        // test touches no member, and returning here avoids reading a freed components_ or name.
        if (!Object::IsAlive(self)) return;
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on '" + name() + "'");
}

namespace {
void Walk(GameObject* g, bool includeInactive, std::vector<GameObject*>& out) {
    // An inactive object cuts off its whole branch, so its children are not looked at.
    if (!includeInactive && !g->activeInHierarchy()) return;
    out.push_back(g);
    for (Transform* child : g->transform()->children()) Walk(child->gameObject(), includeInactive, out);
}
} // namespace

namespace engine_detail {
std::vector<GameObject*> SceneObjects(bool includeInactive) {
    World& w = World::Get();
    std::vector<GameObject*> out;
    // The active scene's objects first, then the other scenes', persistent ones last.
    auto add = [&](SceneData& s) {
        for (GameObject* root : s.roots) Walk(root, includeInactive, out);
    };
    if (SceneData* s = w.SceneOf(w.activeScene_)) add(*s);
    // The active and persistent scenes are skipped because they have their own place before and
    // after this loop; otherwise their objects would be listed twice.
    for (auto& [handle, s] : w.scenes_)
        if (handle != w.activeScene_ && handle != w.persistentScene_) add(s);
    add(w.scenes_[w.persistentScene_]);
    return out;
}
} // namespace engine_detail

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // A leading slash is optional: "/Canvas/Joystick" and "Canvas/Joystick" both give first
        // "Canvas" and rest "Joystick", while "/Canvas" leaves rest empty and means the root
        // itself.
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (GameObject* g : engine_detail::SceneObjects(false)) {
            // The first part must name a root. When several roots share that name, the loop goes
            // on to the next one if the rest of the path is not found under this one.
            if (g->transform()->parent() != nullptr || g->name() != first) continue;
            Transform* t = rest.empty() ? g->transform() : g->transform()->Find(rest);
            // The list holds active objects only, but the path below the root may lead to an
            // inactive one, so the result is tested again.
            if (t != nullptr && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* g : engine_detail::SceneObjects(false))
        if (g->name() == nameOrPath) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : engine_detail::SceneObjects(false))
        if (g->CompareTag(tag)) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : engine_detail::SceneObjects(false))
        if (g->CompareTag(tag)) out.push_back(g);
    return out;
}

// --- Scene ------------------------------------------------------------------------------------------

bool Scene::IsValid() const { return World::Get().SceneOf(handle_) != nullptr; }
bool Scene::isLoaded() const {
    const SceneData* s = World::Get().SceneOf(handle_);
    return s != nullptr && s->loaded;
}
std::string Scene::name() const {
    const SceneData* s = World::Get().SceneOf(handle_);
    return s != nullptr ? s->name : std::string();
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* s = World::Get().SceneOf(handle_);
    return s != nullptr ? s->roots : std::vector<GameObject*>{};
}
int Scene::rootCount() const {
    const SceneData* s = World::Get().SceneOf(handle_);
    return s != nullptr ? static_cast<int>(s->roots.size()) : 0;
}
