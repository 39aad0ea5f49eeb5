#pragma once
// The tree component: one behaviour tree on a scene object, ticked once per frame while it runs.
//
// Its tree comes from data, either the field "tree" (the tree itself, inside the scene or template
// file) or the field "treeAsset" (the path of a text asset holding it):
//   {"variables": [{"name": "Target", "type": "SharedTransform", "value": {"find": "World/Shop"}}],
//    "root": {"type": "Sequence", "name": "optional label",
//             "children": [{"type": "Wait", "fields": {"waitTime": 2.0}},
//                          {"type": "MoveTo", "fields": {"target": {"var": "Target"}}}]}}
// "variables" is the tree's blackboard. A task field is set from "fields" by name; a shared field
// takes a plain value or {"var": name} to share a blackboard entry. References to scene objects:
// {"ref": id} (inside a scene or template file, as for component fields), {"find": "Root/Child"}
// (an active scene object by path), {"child": "A/B"} (below the tree's own object; "" for the
// object itself), {"asset": "Prefabs/..."} (a template).
//
// Life: Enable starts the tree (or resumes a paused one); Disable(true) pauses it where it stands;
// Disable() stops it, cutting off its running tasks. When the root finishes the tree has ended: it
// raises OnBehaviorEnd and stays ended (still counted as active and enabled) until Enable starts
// it again. A tree whose data cannot be used logs why and ends with Failure when started.
#include "platform/bt/SharedVariable.h"
#include "platform/bt/Task.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"

#include "platform/lang/Delegate.h"
#include "platform/lang/Json.h"

#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BT {

// Tree data kept as JSON; references inside it are resolved when the component's fields are read,
// so they follow copies of a template like any other reference field.
struct TreeData {
    Json json; // null when not set
};

class BehaviorTree : public MonoBehaviour {
public:
    enum class State { Idle, Running, Paused, Ended };

    HATCH_FIELDS(MonoBehaviour, behaviorName, startWhenEnabled, tree, treeAsset)

    std::string behaviorName;
    // Starts by itself when the component first starts.
    bool startWhenEnabled = true;
    TreeData tree;
    std::string treeAsset;

    // Starts the tree afresh, or resumes it when paused; nothing while it runs.
    void Enable();
    // Pauses the tree in place (pause), or stops it and cuts off its running tasks.
    void Disable(bool pause = false);
    // Enabled on an active object and neither paused nor stopped.
    bool IsActiveAndEnabled() const;
    State state() const { return state_; }
    // The root's last answer (Inactive until the tree has run).
    TaskStatus ExecutionStatus() const { return root_ ? root_->Status() : endStatus_; }

    // Raised when the tree ends by itself (its root has finished).
    ::Action<BehaviorTree*> OnBehaviorEnd;

    // Builds the tree from its data now instead of at its first start; false when the data is
    // unusable. Building happens once.
    bool EnsureLoaded();
    // Replaces the tree with this data (the running tree is stopped first); false when unusable.
    bool Load(const Json& data, std::string_view source = "");
    Task* Root() const { return root_.get(); }

    // The blackboard.
    std::shared_ptr<SharedVariableBase> GetVariable(std::string_view name);
    const std::vector<std::shared_ptr<SharedVariableBase>>& Variables();
    // Sets an entry, adding it when absent; false (logged) when it holds another kind.
    template <class T> bool SetVariableValue(std::string_view name, T value) {
        auto entry = Entry(name, std::type_index(typeid(T)), true, [] { return std::make_shared<Variable<T>>(); });
        if (!entry) return false;
        std::static_pointer_cast<Variable<T>>(entry)->SetValue(std::move(value));
        return true;
    }
    template <class T> std::optional<T> GetVariableValue(std::string_view name) {
        auto entry = Entry(name, std::type_index(typeid(T)), false, nullptr);
        if (!entry) return std::nullopt;
        return std::static_pointer_cast<Variable<T>>(entry)->Value();
    }

    // Tasks of a type, in tree order (depth first).
    template <class T> std::vector<T*> FindTasks() {
        std::vector<T*> out;
        EnsureLoaded();
        Visit(root_.get(), [&out](Task* t) {
            if (T* x = dynamic_cast<T*>(t)) out.push_back(x);
        });
        return out;
    }
    template <class T> T* FindTask() {
        auto all = FindTasks<T>();
        return all.empty() ? nullptr : all.front();
    }

    // One tick of a running tree (the frame's Update calls it).
    void Tick();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SharedVariableBase> Entry(std::string_view name, std::type_index type, bool add,
                                              const std::function<std::shared_ptr<SharedVariableBase>()>& make);
    void Stop();
    std::string Describe() const;
    static void Visit(Task* t, const std::function<void(Task*)>& f);

    std::unique_ptr<Task> root_;
    std::vector<std::shared_ptr<SharedVariableBase>> variables_;
    State state_ = State::Idle;
    TaskStatus endStatus_ = TaskStatus::Inactive;
    bool loaded_ = false;
};

} // namespace BT

template <> struct FieldCodec<BT::TreeData> {
    static const char* kind() { return "a tree object"; }
    static Json Write(const BT::TreeData& v, FieldWriteContext& ctx);
    static bool Read(const Json& j, BT::TreeData& v, FieldReadContext& ctx);
};
