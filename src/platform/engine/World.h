#pragma once
// Engine-internal: the state behind the scene API (object table, ownership, scenes, the frame's
// behaviour list, pending starts and destroys, time, input, physics pairs, routines).
// Game code never includes this.
#include "platform/engine/Engine.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

enum class FramePhase { Idle, Input, Fixed, Update, Routines, LateUpdate, EndOfFrame };

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

struct RoutineRecord {
    std::uint64_t id = 0;
    ObjectId host = 0;
    std::string name;
    Coroutine::Handle handle;
    bool executing = false;
    bool stopRequested = false;
    bool finished = false;
    int suspendFrame = 0;
    FramePhase suspendPhase = FramePhase::Idle;
};

struct InputState {
    std::array<bool, kKeyCodeCount> wanted{}, held{}, down{}, up{};
    // A frame looks only at the keys scripted since the last one and clears only last frame's edges.
    std::array<bool, kKeyCodeCount> pendingMark{};
    std::vector<std::size_t> pending, edged;
    std::array<bool, 3> mouseWanted{}, mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse{0.f}, mouseWantedPos{0.f};
    struct Finger { Vector2 position{0.f}; bool lifted = false; };
    std::map<int, Finger> fingers;     // as scripted
    std::map<int, Vector2> lastPos;    // as reported last frame
    std::vector<Touch> touches;        // this frame's
    bool multiTouch = true;
    Vector2 joystick{0.f};
};

struct PendingLoad {
    std::string name;
    Json data;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation; // null for a synchronous load
    int framesLeft = 0;
    int framesTotal = 0;
};

class World {
public:
    static World& Get() {
        if (instance_ == nullptr) [[unlikely]] return Make();
        return *instance_;
    }
    World();
    ~World();

    // Object table.
    ObjectId Register(Object* o);
    void Unregister(ObjectId id);
    Object* Find(ObjectId id) const { return id < table_.size() ? table_[id] : nullptr; }
    bool Alive(ObjectId id) const { return Find(id) != nullptr; }
    static bool Destroying(const GameObject* g) { return g->destroying_; }
    // Frees a template (or an object) and its children without any callback.
    void FreeQuietly(GameObject* g);

    // Objects.
    GameObject* NewObject(std::string name, int scene, bool asset);
    Component* AddComponent(GameObject* g, const ComponentType& type);
    void SetActive(GameObject* g, bool value);
    // Hangs an object being built (a copy, a scene or template object) under parent without waking
    // anything: the builder refreshes the finished tree once.
    void AttachBuilt(GameObject* g, Transform* parent);
    // Recomputes activeInHierarchy below g (after SetActive or SetParent) and runs the wakes/disables.
    void RefreshActive(GameObject* g);
    void SetEnabled(Behaviour* b, bool value);
    void Destroy(Object* o, float delay);
    void DestroyNow(Object* o);
    void MarkPersistent(GameObject* g);
    void SetSceneRecursive(GameObject* g, int scene);
    SceneData* SceneOf(int handle);
    std::vector<GameObject*>* RootsOf(GameObject* g);

    // Runs one life-cycle callback, logging what it throws.
    template <class F> void Call(Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(c, what, e.what());
        } catch (...) {
            LogFailure(c, what, "unknown exception");
        }
    }
    void LogFailure(const Component* c, const char* what, const char* message);

    // Frame.
    void Step(float dt);
    void Reset();
    void RunStarts();
    void ProcessDestroys();

    // Routines (Coroutine.cpp).
    CoroutineHandle StartRoutine(MonoBehaviour* host, std::string name, Coroutine routine);
    std::uint64_t StartNested(std::uint64_t parent, Coroutine::Handle child);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(ObjectId host, std::string_view name = {}, bool byName = false);
    bool RoutineRunning(std::uint64_t id) const;
    void TickRoutines(FramePhase phase);
    void ClearRoutines();

    // Physics (Physics/Collider.cpp).
    using PairKey = std::pair<ObjectId, ObjectId>; // the lower id first
    void PhysicsStep();
    void EndPairsOf(Collider* c);
    void DeliverTrigger(Collider* self, Collider* other, int kind);
    void DeliverCollision(Collider* self, Collider* other, int kind);
    // Gravity, motion and resting on boxes (the step's entries made, their shapes not yet);
    // fills resting_ with the colliders resting on a box.
    void MoveBodies();
    void SortSweep();
    void GroupOwn();
    // The colliders at and below g forget their body lookups (a body came or went, or g moved).
    static void ForgetBodies(GameObject* g);
    void AddLiveCollider(Collider* c);
    void RemoveLiveCollider(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);

    // The frame's behaviour lists: every woken behaviour, and per phase those whose class has it.
    void Enlist(Behaviour* b);
    void Unlist(Behaviour* b);

    // Scenes (SceneLoading.cpp).
    void ActivateLoad(PendingLoad& load);
    void AdvanceLoads();

    // Input (Input.cpp).
    void ApplyInput();
    void ResetInput();

    // --- state ---
    // By id: ids are handed out in order and never reused, so a look-up is one read.
    std::vector<Object*> table_;
    ObjectId nextId_ = 1;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> owned_;

    std::map<int, SceneData> scenes_;
    int activeScene_ = 0;
    int persistentScene_ = 0;
    int nextScene_ = 1;

    // The woken behaviours whose class has FixedUpdate, Update and LateUpdate, in wake order; a
    // destroyed one leaves a null until the end of the frame.
    std::array<std::vector<Behaviour*>, 3> phaseLists_;
    bool behavioursDirty_ = false;
    std::vector<ObjectId> pendingStart_;
    std::vector<ObjectId> pendingDestroy_;
    struct Delayed { ObjectId id; double at; };
    std::vector<Delayed> delayedDestroy_;

    // Time.
    double time_ = 0.0, unscaledTime_ = 0.0, fixedTime_ = 0.0, realtime_ = 0.0;
    std::int64_t fixedSteps_ = 0;
    float deltaTime_ = 0.f, unscaledDeltaTime_ = 0.f, timeScale_ = 1.f, fixedDeltaTime_ = 0.02f;
    int frameCount_ = 0;
    bool inFixed_ = false;
    FramePhase phase_ = FramePhase::Idle;
    bool inFrame_ = false;
    Time::UtcClock utcClock_;
    // realtime_ for readers on other threads (a frame-driven UTC clock read by a save writer).
    std::atomic<double> sharedRealtime_{0.0};

    // Routines.
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    std::unordered_map<std::uint64_t, RoutineRecord*> routineById_;
    std::uint64_t nextRoutine_ = 1;

    // Physics.
    std::vector<Collider*> liveColliders_; // enabled on active objects, in no order
    std::vector<Rigidbody*> bodies_;       // on active objects and not parked, in wake order once sorted
    std::uint64_t bodyWakes_ = 0;
    bool bodiesUnsorted_ = false;
    std::vector<PairKey> pairs_;    // trigger pairs, in order
    std::vector<PairKey> contacts_; // solid pairs, in order
    std::array<std::uint32_t, 32> ignoreLayers_{};
    // Kept between steps so a step allocates nothing.
    struct PhysicsEntry {
        Collider* c;
        ObjectId id;
        const Collider::Shape* shape; // the collider's kept shape, after the bodies moved
        Bounds bounds;
        const Transform* body;
        bool moving; // attached to a body that is not kinematic
        int layer;
        const GameObject* object;
        bool trigger;
        bool restsOnBox, holdsBody; // the body's or the box's side of a resting pair of this step
        Rigidbody* rb; // attached
    };
    struct PairHit {
        PairKey key;
        std::uint32_t a, b; // the entries of key.first and key.second
    };
    std::vector<PairHit> pairHits_, contactHits_;
    // Counts what can change a found pair's sides or who hears them: components added or
    // destroyed, objects woken or put to sleep, destroyed, re-parented.
    std::uint64_t changes_ = 0;
    struct PhysicsFloor {
        Collider* c;
        Collider::Shape shape;
        int layer;
    };
    std::vector<PhysicsEntry> live_;
    std::vector<std::pair<float, std::size_t>> sweep_; // entries by their least x
    std::vector<std::size_t> sweepBodies_;             // the places in sweep_ of entries with a body
    struct SweepBox { float y0, y1, z0, z1; };         // a collider's extents across y and z
    std::vector<SweepBox> sweepBoxes_;                 // beside sweep_
    std::vector<std::size_t> sweepOrder_;              // last step's order of the entries
    std::vector<PairKey> nextPairs_, nextContacts_, previousPairs_, previousContacts_;
    struct Resting {
        PairKey key;
        Collider* body;  // the resting collider
        Collider* floor; // the box under it
    };
    std::vector<Resting> resting_;
    std::vector<PhysicsFloor> floors_;
    std::vector<std::pair<Rigidbody*, Collider*>> own_;
    std::vector<Collider*> ownByBody_;                // own_ grouped by body slot
    std::vector<std::size_t> ownStart_, ownFill_;     // each slot's range in ownByBody_
    std::vector<std::pair<Rigidbody*, Collider*>> groupedOwn_; // own_ as last grouped
    std::uint64_t bodiesVersion_ = 0, groupedVersion_ = ~std::uint64_t{0}; // bodies_ changed / as grouped
    std::vector<float> before_;

    // Scenes being loaded, and one read ahead of its load (its name and what was read).
    std::optional<std::pair<std::string, Json>> readAhead_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingLoad> deferredLoads_;

    // Resources.
    std::map<std::pair<std::type_index, std::string>, ObjectId> assetCache_;
    std::vector<std::unique_ptr<Object>> ownedAssets_;

    // Input.
    std::unique_ptr<InputState> input_;

    // Engine::CallAfter, in the order they were asked for.
    struct TimedCall { double at; std::function<void()> call; };
    std::vector<TimedCall> timedCalls_;
    void RunDueCalls();

    std::function<void()> frontEnd_;
    static inline World* instance_ = nullptr;
    static World& Make();
    bool quitting_ = false;
    bool activating_ = false; // a scene is being built and woken
};
