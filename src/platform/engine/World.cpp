/*
 * Owns the scene's objects and drives their life cycle: creation, waking, enabling, starting,
 * disabling and destruction. Objects register themselves in an id table on construction, and that
 * table is how the rest of the code tells whether something still exists after a callback has run.
 * Because game callbacks may destroy or switch off what is being worked on, steps work from saved
 * ids and flags are set before the callback they belong to. Starts and ordinary destroys are
 * queued by id, then carried out by RunStarts and ProcessDestroys. The Object, Component and
 * Behaviour members further down mostly forward to the single World, and a name-to-type registry
 * closes the set.
 */
#include "platform/engine/World.h"

#include "platform/lang/Log.h"

#include <algorithm>
#include <cxxabi.h>

// Reached through Get while instance_ is null. The function-local static is built once, and later
// calls to Get take the stored pointer without coming back here.
World& World::Make() {
    static World world;
    instance_ = &world;
    return world;
}

namespace {
// The order is the index into phaseLists_ and phaseSlot_: 0 fixed update, 1 update, 2 late update.
// Enlist and Unlist both count on it.
constexpr std::uint32_t kPhaseTraits[3] = {engine_detail::kFixedUpdate, engine_detail::kUpdate,
                                           engine_detail::kLateUpdate};
// Component kinds whose arrival or removal makes colliders' remembered body lookups stale.
constexpr std::uint32_t kBodyTraits = engine_detail::kRigidbody | engine_detail::kCharacterController;
} // namespace

// Adds b to the list of each phase its class takes part in and notes its place there, so Unlist
// needs no search. Nothing here checks for duplicates: callers enlist a behaviour just once, when
// awake_ turns true.
void World::Enlist(Behaviour* b) {
    for (std::size_t i = 0; i < 3; ++i) {
        if ((b->traits_ & kPhaseTraits[i]) == 0) continue;
        b->phaseSlot_[i] = phaseLists_[i].size();
        phaseLists_[i].push_back(b);
    }
}

// The slot counts only if the list still holds b there, so calling this twice, or for a behaviour
// that was never enlisted, changes nothing. The entry is nulled rather than erased because erasing
// would shift later behaviours away from their remembered slots.
void World::Unlist(Behaviour* b) {
    for (std::size_t i = 0; i < 3; ++i) {
        auto& list = phaseLists_[i];
        const std::size_t slot = b->phaseSlot_[i];
        if (slot < list.size() && list[slot] == b) {
            list[slot] = nullptr;
            behavioursDirty_ = true;
        }
    }
}

// Handles start at 1, so the persistent scene gets 1 and the first active scene 2. Handle 0 stays
// free for templates, and SceneOf(0) finds no scene.
World::World() {
    persistentScene_ = nextScene_++;
    scenes_[persistentScene_] = SceneData{persistentScene_, "DontDestroyOnLoad", true, {}};
    activeScene_ = nextScene_++;
    scenes_[activeScene_] = SceneData{activeScene_, "", true, {}};
}

World::~World() {
    // Process exit: free everything quietly, no callbacks.
    quitting_ = true;
    // Suspended coroutine frames go before the objects, as their locals may still refer to them.
    // The containers are emptied here, not left to member destruction, because each dying Object
    // calls Unregister and needs table_ intact.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    owned_.clear();
    ownedAssets_.clear();
}

// Called from Object's constructor. The first id is 1, which grows the table to two slots and
// leaves slot 0 null, so id 0 never resolves to an object.
ObjectId World::Register(Object* o) {
    const ObjectId id = nextId_++;
    if (table_.size() <= id) table_.resize(id + 1, nullptr);
    table_[id] = o;
    return id;
}

// The slot is cleared and the id is not handed out again, so an old id resolves to null instead of
// to a newer object. The change count tells holders of found collider pairs to look again.
void World::Unregister(ObjectId id) {
    if (id < table_.size()) table_[id] = nullptr;
    ++changes_;
}

// Builds text such as "Exception in Door.Awake of 'Gate': message". A missing component or object
// is shown as "?", so reporting a failure does not depend on either.
void World::LogFailure(const Component* c, const char* what, const char* message) {
    std::string text = "Exception in ";
    text += c != nullptr ? c->type().name : std::string("?");
    text += ".";
    text += what;
    text += " of '";
    text += c != nullptr && c->gameObject() != nullptr ? c->gameObject()->name() : std::string("?");
    text += "': ";
    text += message;
    Debug::LogError(text);
}

SceneData* World::SceneOf(int handle) {
    auto it = scenes_.find(handle);
    return it != scenes_.end() ? &it->second : nullptr;
}

// Null for a child, since only parentless objects are listed as roots, and null for an object
// whose scene handle is unknown, such as a template's 0.
std::vector<GameObject*>* World::RootsOf(GameObject* g) {
    if (g->transform_->parent_ != nullptr) return nullptr;
    SceneData* s = SceneOf(g->scene_);
    return s != nullptr ? &s->roots : nullptr;
}

// The Transform is wired by hand because AddComponent refuses that type. It goes in first, so it
// has component index 0.
GameObject* World::NewObject(std::string name, int scene, bool asset) {
    std::unique_ptr<GameObject> holder(new GameObject());
    GameObject* g = holder.get();
    g->SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = g;
    t->transform_ = t.get();
    t->type_ = &TypeOf<Transform>();
    t->traits_ = t->type_->traits;
    // In a scene object the Transform counts as awake from the start, so RefreshActive gives it no
    // Awake, only the enable step.
    t->awake_ = !asset;
    g->transform_ = t.get();
    g->components_.push_back(std::move(t));
    g->scene_ = asset ? 0 : scene;
    if (asset) g->assetPath_ = "?";
    // Starts inactive even though activeSelf_ may be on, so components added while building stay
    // asleep. The builder wakes the finished tree through RefreshActive.
    g->activeInHierarchy_ = false;
    owned_[g->GetInstanceID()] = std::move(holder);
    if (SceneData* s = SceneOf(g->scene_)) s->roots.push_back(g);
    return g;
}

// Returns null when the addition is refused, and also when the new component was destroyed by its
// own callbacks, so callers must check the result. The type is kept by address and must outlive
// the component.
Component* World::AddComponent(GameObject* g, const ComponentType& type) {
    if (g->destroying_) {
        Debug::LogError("Cannot add " + type.name + " to '" + g->name() + "': the object is being destroyed");
        return nullptr;
    }
    if (&type == &TypeOf<Transform>()) {
        Debug::LogError("'" + g->name() + "' already has a Transform");
        return nullptr;
    }
    if (!type.create) {
        Debug::LogError("Cannot add " + type.name + " to '" + g->name() + "': the type cannot be created");
        return nullptr;
    }
    std::unique_ptr<Component> c = type.create();
    ++changes_;
    Component* raw = c.get();
    raw->gameObject_ = g;
    raw->transform_ = g->transform_;
    raw->type_ = &type;
    raw->traits_ = type.traits;
    g->components_.push_back(std::move(c));
    // Colliders at or below g may have remembered another body, or none, and must look again now
    // that one has arrived.
    if ((raw->traits_ & kBodyTraits) != 0) ForgetBodies(g);
    // On an inactive object awake_ stays false, and RefreshActive runs the whole wake sequence
    // once the object becomes active.
    if (!g->activeInHierarchy_) return raw;

    // On an active object the component wakes at once.
    const ObjectId id = raw->GetInstanceID();
    // Set before the callbacks so that a nested RefreshActive does not run Awake a second time.
    raw->awake_ = true;
    Behaviour* b = (raw->traits_ & engine_detail::kBehaviour) != 0 ? static_cast<Behaviour*>(raw) : nullptr;
    if (b != nullptr) Enlist(b);
    Call(raw, "Awake", [&] { raw->EngineAwake(); });
    if (b != nullptr && Alive(id)) Call(raw, "Awake", [&] { b->Awake(); });
    // From here raw may dangle, so the id is tested first. A living component implies its object
    // still exists, which is what makes reading g valid after that test.
    if (!Alive(id) || !g->activeInHierarchy_) return Alive(id) ? raw : nullptr;
    // Only behaviours have an enabled flag; other components are enabled whenever their object is
    // active.
    if (b == nullptr) {
        Call(raw, "OnEnable", [&] { raw->EngineEnable(); });
    } else if (b->enabled_ && !b->enableCalled_) {
        // Marked before the call, so a behaviour that disables itself inside OnEnable gets its
        // OnDisable. The test above also skips a behaviour that Awake already enabled through
        // SetEnabled.
        b->enableCalled_ = true;
        Call(raw, "OnEnable", [&] { b->EngineEnable(); });
        if (Alive(id)) Call(raw, "OnEnable", [&] { b->OnEnable(); });
        // Start waits for RunStarts. startQueued_ keeps one queue entry when a behaviour is
        // disabled and enabled again before that.
        if (Alive(id) && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStart_.push_back(id);
        }
    }
    return Alive(id) ? raw : nullptr;
}

namespace {
// Lists a parent before its children. RefreshActive needs that order to compute states, and
// DestroyNow and FreeQuietly walk it backwards to free children first.
void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* child : g->transform()->children()) CollectSubtree(child->gameObject(), out);
}
} // namespace

// On a template only the flag is stored, because RefreshActive returns early for assets.
void World::SetActive(GameObject* g, bool value) {
    if (g->activeSelf_ == value) return;
    g->activeSelf_ = value;
    RefreshActive(g);
}

void World::AttachBuilt(GameObject* g, Transform* parent) {
    g->transform_->Detach();
    g->transform_->Attach(parent, -1);
}

// Works in two passes: first the active flags of the whole subtree, then the callbacks, sleepers
// before wakers, so callbacks start from a tree whose flags are already settled. Ids are kept
// instead of pointers because a callback may destroy objects further down the lists.
void World::RefreshActive(GameObject* root) {
    if (root->isAsset()) return;
    ++changes_;
    std::vector<GameObject*> all;
    CollectSubtree(root, all);
    std::vector<ObjectId> woke, slept;
    for (GameObject* g : all) {
        const Transform* p = g->transform_->parent_;
        // The parent's flag is already up to date here. If A is switched off and its child B has
        // activeSelf_ on, A becomes false first, then B computes true && false and lands in slept
        // as well.
        const bool now = !g->destroying_ && g->activeSelf_ && (p == nullptr || p->gameObject()->activeInHierarchy_);
        if (now != g->activeInHierarchy_) {
            g->activeInHierarchy_ = now;
            (now ? woke : slept).push_back(g->GetInstanceID());
        }
    }

    for (ObjectId gid : slept) {
        auto* g = static_cast<GameObject*>(Find(gid));
        // An earlier callback may have destroyed the object or switched it on again; in the second
        // case it is no longer asleep and gets no OnDisable.
        if (g == nullptr || g->activeInHierarchy_) continue;
        // Indexed rather than iterated, because a callback may add a component and reallocate the
        // list.
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (!c->awake_) continue;
            const ObjectId cid = c->GetInstanceID();
            // Routines end when the object goes inactive. Merely disabling the behaviour, as
            // SetEnabled does, leaves them running.
            if ((c->traits_ & engine_detail::kMonoBehaviour) != 0) StopRoutinesOf(cid);
            if ((c->traits_ & engine_detail::kBehaviour) != 0) {
                auto* b = static_cast<Behaviour*>(c);
                if (b->enableCalled_) {
                    b->enableCalled_ = false;
                    Call(c, "OnDisable", [&] { b->EngineDisable(); });
                    if (Alive(cid)) Call(c, "OnDisable", [&] { b->OnDisable(); });
                }
            } else {
                Call(c, "OnDisable", [&] { c->EngineDisable(); });
            }
            if (!Alive(gid)) break;
        }
    }

    for (ObjectId gid : woke) {
        auto* g = static_cast<GameObject*>(Find(gid));
        if (g == nullptr) continue;
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            // A callback switched the object off again. Components not reached yet keep awake_ as
            // it was and are dealt with at the next activation.
            if (!g->activeInHierarchy_) break;
            Component* c = g->components_[i].get();
            const ObjectId cid = c->GetInstanceID();
            Behaviour* b = (c->traits_ & engine_detail::kBehaviour) != 0 ? static_cast<Behaviour*>(c) : nullptr;
            // Awake runs once in a component's life; on later activations only the enable part
            // below is repeated.
            if (!c->awake_) {
                c->awake_ = true;
                if (b != nullptr) Enlist(b);
                Call(c, "Awake", [&] { c->EngineAwake(); });
                if (b != nullptr && Alive(cid)) Call(c, "Awake", [&] { b->Awake(); });
                if (!Alive(gid)) break;
                if (!Alive(cid) || !g->activeInHierarchy_) continue;
            }
            if (b == nullptr) {
                Call(c, "OnEnable", [&] { c->EngineEnable(); });
            } else if (b->enabled_ && !b->enableCalled_) {
                b->enableCalled_ = true;
                Call(c, "OnEnable", [&] { b->EngineEnable(); });
                if (Alive(cid)) Call(c, "OnEnable", [&] { b->OnEnable(); });
                if (Alive(cid) && !b->started_ && !b->startQueued_) {
                    b->startQueued_ = true;
                    pendingStart_.push_back(cid);
                }
            }
            if (!Alive(gid)) break;
        }
    }
}

// The flag is stored even when no callback can run. For a sleeping object, RefreshActive reads it
// later and enables the behaviour then.
void World::SetEnabled(Behaviour* b, bool value) {
    if (b->enabled_ == value) return;
    b->enabled_ = value;
    GameObject* g = b->gameObject_;
    if (g == nullptr || !b->awake_ || !g->activeInHierarchy_ || b->destroying_) return;
    const ObjectId id = b->GetInstanceID();
    if (value && !b->enableCalled_) {
        b->enableCalled_ = true;
        Call(b, "OnEnable", [&] { b->EngineEnable(); });
        if (Alive(id)) Call(b, "OnEnable", [&] { b->OnEnable(); });
        if (Alive(id) && !b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            pendingStart_.push_back(id);
        }
    } else if (!value && b->enableCalled_) {
        // Cleared first, so a nested disable or destroy inside OnDisable does not send OnDisable
        // again.
        b->enableCalled_ = false;
        Call(b, "OnDisable", [&] { b->EngineDisable(); });
        if (Alive(id)) Call(b, "OnDisable", [&] { b->OnDisable(); });
    }
}

// Starts what was queued, including behaviours queued by the Start calls themselves, which run in
// the next round. The limit of 64 rounds stops an endless chain from hanging the call; what
// remains stays queued for the next one.
void World::RunStarts() {
    for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
        std::vector<ObjectId> batch;
        batch.swap(pendingStart_);
        for (ObjectId id : batch) {
            auto* b = dynamic_cast<Behaviour*>(Find(id));
            if (b == nullptr) continue;
            // Cleared before the checks, so a behaviour skipped because it is disabled or inactive
            // can be queued again when it is next enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->enabled_ || !b->awake_ || b->destroying_ || !b->gameObject_->activeInHierarchy_) continue;
            // Set before the call, so a Start that throws is logged and not repeated.
            b->started_ = true;
            Call(b, "Start", [&] { b->Start(); });
        }
    }
}

// Only queues; the object stays usable until the queue is processed. Templates and Transforms are
// refused, the latter because an object cannot exist without one.
void World::Destroy(Object* o, float delay) {
    if (o == nullptr) return;
    if (auto* g = dynamic_cast<GameObject*>(o); g != nullptr && g->isAsset()) {
        Debug::LogError("Destroying a template is not permitted: '" + g->name() + "'");
        return;
    }
    if (dynamic_cast<Transform*>(o) != nullptr) {
        Debug::LogError("Can't destroy the Transform of '" + o->name() + "'; destroy the object instead");
        return;
    }
    if (delay > 0.f) {
        // The due moment is in game time: with time_ at 10 and a delay of 2.5 it is 12.5. A zero
        // or negative delay goes to the ordinary queue below.
        delayedDestroy_.push_back({o->GetInstanceID(), time_ + static_cast<double>(delay)});
        return;
    }
    pendingDestroy_.push_back(o->GetInstanceID());
}

// Takes the queue in batches, so objects that OnDestroy callbacks ask to destroy go in the next
// round, up to 64. An id queued twice is harmless, since the second Find returns null.
void World::ProcessDestroys() {
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        std::vector<ObjectId> batch;
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch)
            if (Object* o = Find(id)) DestroyNow(o);
    }
}

// Frees at once, by one of three routes: a single component, a loaded asset, or an object with its
// whole subtree. Unlike Object::DestroyImmediate it accepts templates, which go without callbacks.
void World::DestroyNow(Object* o) {
    if (o == nullptr) return;
    ++changes_;
    if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            if (!quitting_) Debug::LogError("Can't destroy the Transform of '" + c->name() + "'; destroy the object instead");
            return;
        }
        // A component whose OnDestroy asks for its own destruction ends up here again and must not
        // be torn down twice.
        if (c->destroying_) return;
        c->destroying_ = true;
        const ObjectId id = c->GetInstanceID();
        GameObject* g = c->gameObject_;
        if ((c->traits_ & engine_detail::kCollider) != 0) EndPairsOf(static_cast<Collider*>(c));
        if ((c->traits_ & engine_detail::kMonoBehaviour) != 0) StopRoutinesOf(id);
        auto* b = (c->traits_ & engine_detail::kBehaviour) != 0 ? static_cast<Behaviour*>(c) : nullptr;
        if (b != nullptr && b->enableCalled_) {
            b->enableCalled_ = false;
            Call(c, "OnDisable", [&] { b->EngineDisable(); });
            Call(c, "OnDisable", [&] { b->OnDisable(); });
        }
        // A component that never woke gets no OnDestroy, matching the Awake it never had.
        if (c->awake_) {
            Call(c, "OnDestroy", [&] { c->EngineDestroy(); });
            if (b != nullptr) Call(c, "OnDestroy", [&] { b->OnDestroy(); });
        }
        if (b != nullptr) Unlist(b);
        if (Alive(id)) {
            auto& list = g->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
            if (it != list.end()) {
                // Read before the move, which leaves *it null.
                const bool body = ((*it)->traits_ & kBodyTraits) != 0;
                // Held aside so that the list no longer contains the component when ForgetBodies
                // runs, while the component itself lives until the end of this block.
                std::unique_ptr<Component> dying = std::move(*it);
                list.erase(it);
                if (body) ForgetBodies(g);
            }
        }
        return;
    }

    auto* root = dynamic_cast<GameObject*>(o);
    if (root == nullptr) {
        // A loaded asset: forget it.
        for (auto it = assetCache_.begin(); it != assetCache_.end(); ++it)
            if (it->second == o->GetInstanceID()) { assetCache_.erase(it); break; }
        auto it = std::find_if(ownedAssets_.begin(), ownedAssets_.end(), [&](const auto& p) { return p.get() == o; });
        if (it != ownedAssets_.end()) ownedAssets_.erase(it);
        return;
    }
    if (root->destroying_) return;

    // The whole subtree is marked before any callback runs. From then on AddComponent refuses
    // these objects, and a nested DestroyNow on one of them returns at once.
    std::vector<GameObject*> all;
    CollectSubtree(root, all);
    std::vector<ObjectId> ids;
    for (GameObject* g : all) {
        g->destroying_ = true;
        ids.push_back(g->GetInstanceID());
    }
    if (!root->isAsset()) {
        // Contacts end first, while both sides still exist.
        for (ObjectId gid : ids)
            if (auto* g = static_cast<GameObject*>(Find(gid)))
                for (auto* col : g->GetComponents<Collider>()) EndPairsOf(col);
        // Disable what was active (destroying_ makes RefreshActive see them as inactive).
        if (root->activeInHierarchy_) RefreshActive(root);
        for (ObjectId gid : ids) {
            auto* g = static_cast<GameObject*>(Find(gid));
            if (g == nullptr) continue;
            // By now OnDisable has run across the subtree, so OnDestroy follows it everywhere,
            // parents before children.
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                // Skips a component that was already being destroyed on its own when its object's
                // turn came.
                if (c->destroying_) continue;
                c->destroying_ = true;
                if ((c->traits_ & engine_detail::kMonoBehaviour) != 0) StopRoutinesOf(c->GetInstanceID());
                if (!c->awake_) continue;
                Call(c, "OnDestroy", [&] { c->EngineDestroy(); });
                if ((c->traits_ & engine_detail::kBehaviour) != 0) {
                    auto* b = static_cast<Behaviour*>(c);
                    Call(c, "OnDestroy", [&] { b->OnDestroy(); });
                }
            }
        }
    }
    // Unhook from the hierarchy and free, leaves first.
    if (Find(ids.front()) != nullptr) {
        // Only the root needs unhooking, from its parent or from its scene's roots; the objects
        // below it go with it.
        if (Transform* p = root->transform_->parent_) {
            auto& ch = p->children_;
            ch.erase(std::remove(ch.begin(), ch.end(), root->transform_), ch.end());
            root->transform_->parent_ = nullptr;
            root->transform_->Turned();
        } else if (SceneData* s = SceneOf(root->scene_)) {
            s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), root), s->roots.end());
        }
    }
    // The parent-first ids are walked backwards: A, B, C are freed as C, B, A. An id no longer in
    // owned_ was freed earlier and is skipped.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        auto found = owned_.find(*it);
        if (found == owned_.end()) continue;
        GameObject* g = found->second.get();
        // The phase lists hold raw pointers, so their entries must be nulled before the behaviours
        // are freed.
        for (auto& c : g->components_)
            if ((c->traits_ & engine_detail::kBehaviour) != 0) Unlist(static_cast<Behaviour*>(c.get()));
        g->transform_->children_.clear();
        // Taken out first, so the map entry is completely gone by the time the destructor runs at
        // the end of this pass.
        std::unique_ptr<GameObject> dying = std::move(found->second);
        owned_.erase(found);
    }
    for (auto it = assetCache_.begin(); it != assetCache_.end(); ++it)
        if (it->second == ids.front()) { assetCache_.erase(it); break; }
}

// Raises quitting_ while the destructors run, then restores the earlier value instead of false, so
// a call made during shutdown does not end the quitting state.
void World::FreeQuietly(GameObject* g) {
    std::vector<GameObject*> all;
    CollectSubtree(g, all);
    if (g->transform_->parent_ == nullptr)
        if (SceneData* s = SceneOf(g->scene_)) s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), g), s->roots.end());
    const bool wasQuitting = quitting_;
    quitting_ = true;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        (*it)->transform_->children_.clear();
        owned_.erase((*it)->GetInstanceID());
    }
    quitting_ = wasQuitting;
}

// Changes the handles only. The caller has to move the root between the scenes' root lists, as
// MarkPersistent does.
void World::SetSceneRecursive(GameObject* g, int scene) {
    g->scene_ = scene;
    for (Transform* child : g->transform_->children_) SetSceneRecursive(child->gameObject(), scene);
}

// Only a root can move, because a child shares its parent's scene. An object that is already
// persistent returns early, which keeps it from being listed twice among the roots.
void World::MarkPersistent(GameObject* g) {
    if (g->isAsset()) return;
    if (g->transform_->parent_ != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + g->name() + "'");
        return;
    }
    if (g->scene_ == persistentScene_) return;
    // Must come before the handle changes, as scene_ is what finds the old root list.
    if (SceneData* s = SceneOf(g->scene_)) s->roots.erase(std::remove(s->roots.begin(), s->roots.end(), g), s->roots.end());
    SetSceneRecursive(g, persistentScene_);
    scenes_[persistentScene_].roots.push_back(g);
}

// --- Object -------------------------------------------------------------------------------------

Object::Object() : id_(World::Get().Register(this)) {}

// The base destructor runs last, so the id still resolves while derived destructors are running.
Object::~Object() { World::Get().Unregister(id_); }

bool Object::IsAlive(ObjectId id) { return id != 0 && World::Get().Alive(id); }

Object* Object::FindById(ObjectId id) { return World::Get().Find(id); }

void Object::Destroy(Object* object, float delay) { World::Get().Destroy(object, delay); }

// The object may be gone when this returns, so the caller must drop its pointer. Templates are
// turned away here because DestroyNow itself would free them.
void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    if (auto* g = dynamic_cast<GameObject*>(object); g != nullptr && g->isAsset()) {
        Debug::LogError("Destroying a template is not permitted: '" + g->name() + "'");
        return;
    }
    World::Get().DestroyNow(object);
}

// A component stands for the object it sits on; an object that is neither a component nor a game
// object is ignored.
void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    GameObject* g = dynamic_cast<GameObject*>(object);
    if (g == nullptr)
        if (auto* c = dynamic_cast<Component*>(object)) g = c->gameObject();
    if (g != nullptr) World::Get().MarkPersistent(g);
}

// Always throws; wasSet separates a reference whose target died from one that was never filled.
void Object::ThrowMissing(bool wasSet) {
    throw MissingReferenceException(wasSet ? "The object of this reference has been destroyed"
                                           : "The reference has not been set");
}

// --- Component / Behaviour ---------------------------------------------------------------------

std::string Component::name() const { return gameObject_ != nullptr ? gameObject_->name() : Object::name(); }
// An attached component has no name of its own: renaming it renames its object, and so every
// component there.
void Component::SetName(std::string name) {
    if (gameObject_ != nullptr) gameObject_->SetName(std::move(name));
    else Object::SetName(std::move(name));
}
const std::string& Component::tag() const {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->tag() : untagged;
}
bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Behaviour::SetEnabled(bool value) { World::Get().SetEnabled(this, value); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && awake_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

namespace engine_detail {
// Turns "N9GameLogic9WorkbenchE" into "GameLogic::Workbench". The demangler allocates its result
// with malloc, hence std::free, which also accepts null; on failure the raw name is returned.
std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && text != nullptr ? text : type.name();
    std::free(text);
    return out;
}

// The component must be attached to an object. The Transform gives 0, and a component already
// taken off its object's list gives -1.
int ComponentIndex(const Component* c) {
    const GameObject* g = c->gameObject();
    for (int i = 0; i < g->componentCount(); ++i)
        if (g->GetComponentAt(i) == c) return i;
    return -1;
}

Component* ComponentFrom(Object* o) { return dynamic_cast<Component*>(o); }
GameObject* GameObjectFrom(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<Component*>(o)) return c->gameObject();
    return nullptr;
}
} // namespace engine_detail

// --- Component registry ------------------------------------------------------------------------

namespace {
// A function-local static, so types registered during static initialisation find the map built
// whatever the order of source files. std::less<> allows look-ups by string_view without making a
// string.
std::map<std::string, ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, ComponentType*, std::less<>> map;
    return map;
}
} // namespace

// Keeps the address, so the type must outlive the registry's use. A second type with the same name
// replaces the first.
void ComponentRegistry::Add(ComponentType& type) { Registry()[type.name] = &type; }

// Tries the name as given, then with each dot turned into "::", so "GameLogic.Workbench" is looked
// up as "GameLogic::Workbench". Returns null when neither form is registered.
const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& map = Registry();
    auto it = map.find(name);
    if (it != map.end()) return it->second;
    // Data may write namespaces with dots ("GameLogic.Workbench").
    if (name.find('.') == std::string_view::npos) return nullptr;
    std::string scoped;
    for (char ch : name) {
        if (ch == '.') scoped += "::";
        else scoped += ch;
    }
    it = map.find(scoped);
    return it != map.end() ? it->second : nullptr;
}
