/*
 * Turns JSON tree data into live tasks and a blackboard, then runs the root task from the
 * component's frame updates. When the component's fields are read, the codec at the end replaces
 * object references in the data with instance ids. The first use or start loads that data through
 * a builder, which fills the variables before the tasks so that task fields can bind to them.
 * State then decides what a tick does: a tick works while the state is Running, and a root answer
 * other than Running moves it to Ended. Loading stops the tree, so the state must be set to
 * Running after loading.
 */
#include "platform/bt/BehaviorTree.h"

#include "platform/bt/TaskRegistry.h"

#include "platform/engine/Resources.h"

#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT_AS(BT::BehaviorTree, "BehaviorTree");

namespace BT {

// Builds tasks from tree data: resolves references, binds shared fields to the blackboard.
class TreeBuilder final : public FieldReadContext, public VariableScope {
public:
    // The builder keeps references to the tree and its variable list, so entries go straight into
    // the live blackboard and a failed load has to clear them itself.
    TreeBuilder(BehaviorTree& tree, std::string where,
                std::vector<std::shared_ptr<SharedVariableBase>>& variables)
        : tree_(tree), where_(std::move(where)), variables_(variables) {}

    // Structural mistakes such as a missing name, an unknown kind or a duplicate stop the load. A
    // value that does not fit its kind is merely warned about, and the entry stays with its
    // default value.
    bool ReadVariables(const Json& list) {
        if (!list.is_array()) return Fail("\"variables\" must be an array");
        for (const Json& v : list) {
            if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty())
                return Fail("a variable needs a \"name\"");
            const std::string name = v["name"].get<std::string>();
            if (!v.contains("type") || !v["type"].is_string()) return Fail("variable " + name + " needs a \"type\"");
            const VariableKind* kind = VariableKinds::Find(v["type"].get<std::string>());
            if (kind == nullptr) return Fail("variable " + name + ": unknown kind " + v["type"].get<std::string>());
            for (const auto& existing : variables_)
                if (existing->Name() == name) return Fail("variable " + name + " is declared twice");
            auto entry = kind->create();
            entry->SetName(name);
            at_ = "variable " + name;
            if (auto value = v.find("value"); value != v.end() && !entry->ReadValue(*value, *this))
                BadField("value", "a value of kind " + kind->name);
            // The entry joins the list after its value has been read, so the duplicate check above
            // compares it with earlier declarations and not with itself.
            variables_.push_back(std::move(entry));
        }
        return true;
    }

    // Builds one task and, by recursion, its children. A null result from any depth passes up to
    // the root, so one bad node rejects the whole tree.
    std::unique_ptr<Task> Build(const Json& node) {
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
            Fail("a task needs a \"type\" name");
            return nullptr;
        }
        const std::string typeName = node["type"].get<std::string>();
        const TaskType* type = TaskRegistry::Find(typeName);
        if (type == nullptr) {
            Fail("unknown task type " + typeName);
            return nullptr;
        }
        std::unique_ptr<Task> task = type->create();
        task->owner_ = &tree_;
        task->typeName_ = typeName;
        if (auto n = node.find("name"); n != node.end() && n->is_string()) task->friendlyName_ = n->get<std::string>();
        if (auto f = node.find("fields"); f != node.end()) {
            if (!f->is_object()) {
                Fail(typeName + ": \"fields\" must be an object");
                return nullptr;
            }
            // The label uses the friendly name, which is why the type name and optional name are
            // stored before this point. Messages raised while the fields are read then say which
            // task they concern.
            at_ = "task " + task->FriendlyName();
            type->read(*task, *f, *this);
        }
        if (auto c = node.find("children"); c != node.end()) {
            if (!c->is_array()) {
                Fail(typeName + ": \"children\" must be an array");
                return nullptr;
            }
            // A task that is not a parent may still carry an empty "children" array: the loop
            // below then has no rounds, so the null parent is not used.
            auto* parent = dynamic_cast<ParentTask*>(task.get());
            if (parent == nullptr && !c->empty()) {
                Fail(typeName + " takes no children");
                return nullptr;
            }
            if (parent != nullptr && c->size() > parent->MaxChildren()) {
                Fail(typeName + " takes at most " + std::to_string(parent->MaxChildren()) + " child");
                return nullptr;
            }
            for (const Json& childNode : *c) {
                auto child = Build(childNode);
                if (!child) return nullptr;
                parent->AddChild(std::move(child));
            }
        }
        return task;
    }

    // Called by the field codecs while a value or task field is being read. A reference that
    // cannot be resolved gives null and at most a warning, so the tree still loads with an empty
    // reference.
    Object* ResolveRef(const Json& v) override {
        if (v.is_null()) return nullptr;
        if (v.is_object()) {
            if (auto it = v.find("iid"); it != v.end() && it->is_number_integer())
                return Object::FindById(it->get<ObjectId>());
            if (auto it = v.find("find"); it != v.end() && it->is_string()) {
                GameObject* g = GameObject::Find(it->get<std::string>());
                if (g == nullptr) Warn("no active scene object \"" + it->get<std::string>() + "\"");
                return g;
            }
            if (auto it = v.find("child"); it != v.end() && it->is_string()) {
                const std::string path = it->get<std::string>();
                if (path.empty()) return tree_.gameObject();
                Transform* t = tree_.transform()->Find(path);
                if (t == nullptr) Warn("no object \"" + path + "\" below " + tree_.name());
                return t != nullptr ? t->gameObject() : nullptr;
            }
            if (auto it = v.find("asset"); it != v.end() && it->is_string()) {
                GameObject* g = Resources::Load<GameObject>(it->get<std::string>());
                if (g == nullptr) Warn("missing template \"" + it->get<std::string>() + "\"");
                return g;
            }
            // A "ref" in the component's own tree field has already become an "iid" when the
            // fields were read. One that gets here, for instance from a text asset, has no file
            // whose ids it could name.
            if (v.contains("ref")) {
                Warn("{\"ref\": id} only names objects of the scene or template file the tree is in");
                return nullptr;
            }
        }
        Warn("a reference must be null, {\"find\": path}, {\"child\": path}, {\"asset\": path} or {\"ref\": id}; got " +
             JsonUtil::Excerpt(v));
        return nullptr;
    }

    void BadField(std::string_view field, std::string_view expected) override {
        Warn("field '" + std::string(field) + "' should be " + std::string(expected));
    }

    // The value type must match exactly because the shared field's codec static-casts the returned
    // entry to Variable<T>. A miss is logged but does not fail the load: the field keeps its own
    // unshared value.
    std::shared_ptr<SharedVariableBase> FindVariable(std::string_view name, std::type_index valueType) override {
        for (const auto& v : variables_) {
            if (v->Name() != name) continue;
            if (v->ValueType() != valueType) {
                const VariableKind* wanted = VariableKinds::Find(valueType);
                Error("variable " + std::string(name) + " is a " + v->KindName() + ", the field wants a " +
                      (wanted != nullptr ? wanted->name : std::string("other kind")));
                return nullptr;
            }
            return v;
        }
        Error("no variable " + std::string(name));
        return nullptr;
    }

private:
    // Returns false so that ReadVariables can log and leave in one statement; Build ignores the
    // result and returns null itself.
    bool Fail(const std::string& what) {
        Error(what);
        return false;
    }
    void Error(const std::string& what) const {
        Debug::LogError(where_ + ": " + (at_.empty() ? std::string() : at_ + ": ") + what);
    }
    void Warn(const std::string& what) const {
        Debug::LogWarning(where_ + ": " + (at_.empty() ? std::string() : at_ + ": ") + what);
    }

    BehaviorTree& tree_;
    std::string where_;
    std::vector<std::shared_ptr<SharedVariableBase>>& variables_;
    // The variable or task being read, put in front of messages; empty until the first one is
    // reached.
    std::string at_;
};

namespace {

// {"ref": id} and {"iid": id} become {"iid": <live object>} through the reading context.
Json ResolveRefs(const Json& j, FieldReadContext& ctx) {
    // An object counts as a reference when "ref" or "iid" is its single key. For example,
    // {"target": {"ref": 7}} becomes {"target": {"iid": 42}} if the context resolves 7 to the
    // object with instance id 42, while {"ref": 7, "x": 1} is copied key by key. "find", "child"
    // and "asset" forms pass through unchanged and are looked up when the tree is built.
    if (j.is_object()) {
        if (j.size() == 1 && (j.contains("ref") || j.contains("iid"))) {
            Object* o = ctx.ResolveRef(j);
            return o != nullptr ? Json{{"iid", o->GetInstanceID()}} : Json(nullptr);
        }
        Json out = Json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = ResolveRefs(it.value(), ctx);
        return out;
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (const Json& e : j) out.push_back(ResolveRefs(e, ctx));
        return out;
    }
    return j;
}

// The reverse of ResolveRefs for writing: an instance id holds for the live object, so each
// {"iid": id} is handed to the context to encode in its own form. Other values are copied as they
// are.
Json EncodeRefs(const Json& j, FieldWriteContext& ctx) {
    if (j.is_object()) {
        if (j.size() == 1 && j.contains("iid") && j["iid"].is_number_integer())
            return ctx.EncodeRef(Object::FindById(j["iid"].get<ObjectId>()));
        Json out = Json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = EncodeRefs(it.value(), ctx);
        return out;
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (const Json& e : j) out.push_back(EncodeRefs(e, ctx));
        return out;
    }
    return j;
}

} // namespace

std::string BehaviorTree::Describe() const {
    std::string out = "BehaviorTree '" + name() + "'";
    if (!behaviorName.empty()) out += " (" + behaviorName + ")";
    return out;
}

bool BehaviorTree::EnsureLoaded() {
    // A failed load is not tried again; later calls report the missing root without logging the
    // same error once more.
    if (loaded_) return root_ != nullptr;
    // Set before loading, so a task that asks for a variable in OnAwake comes back here and
    // returns at once instead of loading again.
    loaded_ = true;
    if (!tree.json.is_null()) return Load(tree.json, "");
    if (!treeAsset.empty()) {
        auto* asset = Resources::Load<TextAsset>(treeAsset);
        if (asset == nullptr) {
            Debug::LogError(Describe() + ": tree asset \"" + treeAsset + "\" not found");
            return false;
        }
        std::string error;
        auto parsed = JsonUtil::TryParse(asset->text(), &error);
        if (!parsed) {
            Debug::LogError(Describe() + ": tree asset \"" + treeAsset + "\" is not JSON: " + error);
            return false;
        }
        return Load(*parsed, treeAsset);
    }
    Debug::LogError(Describe() + ": no tree data");
    return false;
}

bool BehaviorTree::Load(const Json& data, std::string_view source) {
    // Running tasks are aborted while they and the blackboard still exist; both are dropped just
    // below.
    Stop();
    // Also marks a direct call as loaded, so a later EnsureLoaded does not replace this data with
    // the component's own.
    loaded_ = true;
    root_.reset();
    variables_.clear();
    std::string where = Describe();
    if (!source.empty()) where += " from \"" + std::string(source) + "\"";
    TreeBuilder builder(*this, where, variables_);
    bool ok = data.is_object();
    if (!ok) Debug::LogError(where + ": the tree must be a JSON object");
    if (ok)
        if (auto v = data.find("variables"); v != data.end()) ok = builder.ReadVariables(*v);
    if (ok) {
        if (auto r = data.find("root"); r != data.end()) root_ = builder.Build(*r);
        else Debug::LogError(where + ": no \"root\" task");
        ok = root_ != nullptr;
    }
    // Variables may have been read before the root failed, so both are cleared and no half-built
    // tree remains.
    if (!ok) {
        root_.reset();
        variables_.clear();
        return false;
    }
    // Runs after the whole tree is built, so a task's OnAwake can already find its children and
    // the blackboard entries.
    Visit(root_.get(), [](Task* t) { t->OnAwake(); });
    return true;
}

// Calls f on a task before its children, left to right: a Sequence holding Wait and
// Inverter(MoveTo) is visited as Sequence, Wait, Inverter, MoveTo. FindTask relies on this order
// for its first match.
void BehaviorTree::Visit(Task* t, const std::function<void(Task*)>& f) {
    if (t == nullptr) return;
    f(t);
    if (auto* p = dynamic_cast<ParentTask*>(t))
        for (const auto& c : p->Children()) Visit(c.get(), f);
}

void BehaviorTree::Enable() {
    if (!enabled()) SetEnabled(true);
    switch (state_) {
    case State::Running: return;
    case State::Paused: state_ = State::Running; return;
    case State::Idle:
    case State::Ended:
        // The result is ignored on purpose of the state machine: a tree without a root still
        // becomes Running, and its next tick ends it with Failure and raises OnBehaviorEnd.
        // Running is set afterwards because Load leaves the state Idle.
        EnsureLoaded();
        state_ = State::Running;
        return;
    }
}

void BehaviorTree::Disable(bool pause) {
    if (pause) {
        // Pausing affects a running tree alone; an idle or ended one keeps its state, so a later
        // Enable starts it afresh instead of resuming.
        if (state_ == State::Running) state_ = State::Paused;
        return;
    }
    Stop();
}

void BehaviorTree::Stop() {
    if (root_) root_->Abort();
    state_ = State::Idle;
}

bool BehaviorTree::IsActiveAndEnabled() const {
    return isActiveAndEnabled() && (state_ == State::Running || state_ == State::Ended);
}

void BehaviorTree::Tick() {
    if (state_ != State::Running) return;
    // Stands as the answer when there is no root.
    TaskStatus s = TaskStatus::Failure;
    if (root_) s = root_->Tick();
    if (s == TaskStatus::Running) return;
    endStatus_ = s;
    state_ = State::Ended;
    // Raised last, with the state already Ended, so a handler may call Enable to restart the tree
    // and nothing here overwrites that.
    OnBehaviorEnd(this);
}

void BehaviorTree::Start() {
    if (startWhenEnabled) Enable();
}

void BehaviorTree::Update() { Tick(); }

void BehaviorTree::OnDestroy() { Stop(); }

std::shared_ptr<SharedVariableBase> BehaviorTree::GetVariable(std::string_view name) {
    EnsureLoaded();
    for (const auto& v : variables_)
        if (v->Name() == name) return v;
    return nullptr;
}

// The reference is to the live list, which Load clears and Entry may extend, so don't hold an
// iterator into it across those calls.
const std::vector<std::shared_ptr<SharedVariableBase>>& BehaviorTree::Variables() {
    EnsureLoaded();
    return variables_;
}

std::shared_ptr<SharedVariableBase> BehaviorTree::Entry(
    std::string_view name, std::type_index type, bool add,
    const std::function<std::shared_ptr<SharedVariableBase>()>& make) {
    // Looking up through GetVariable loads the tree first. Without that, an entry added before the
    // first start would be wiped when Load clears the list.
    auto v = GetVariable(name);
    if (v) {
        if (v->ValueType() == type) return v;
        Debug::LogError(Describe() + ": variable " + std::string(name) + " is a " + v->KindName());
        return nullptr;
    }
    // GetVariableValue passes no factory, so make may be called only past this check, when add is
    // true.
    if (!add || name.empty()) return nullptr;
    v = make();
    v->SetName(std::string(name));
    // Task fields bind while the tree is built, so a {"var": name} that found nothing then is not
    // bound to an entry added here later.
    variables_.push_back(v);
    return v;
}

} // namespace BT

Json FieldCodec<BT::TreeData>::Write(const BT::TreeData& v, FieldWriteContext& ctx) { return BT::EncodeRefs(v.json, ctx); }

bool FieldCodec<BT::TreeData>::Read(const Json& j, BT::TreeData& v, FieldReadContext& ctx) {
    // Null is accepted and means no tree is set; arrays, numbers and strings are refused.
    if (!j.is_object() && !j.is_null()) return false;
    v.json = BT::ResolveRefs(j, ctx);
    return true;
}
