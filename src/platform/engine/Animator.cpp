/*
 * Records the states and parameters that game code sets and gives them back on request. Names are
 * hashed to ids, and the overloads taking a name forward to those taking an id, so both reach the
 * same entry in params_. Every setter goes through Set and every getter through Find, which never
 * creates an entry. Play restarts the state clock that Update then advances.
 */
#include "platform/engine/Animator.h"

#include "platform/engine/Time.h"

HATCH_REGISTER_COMPONENT(Animator);

// Defined here so that code using the type also links its registration.
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, as ids computed in constructors must be.
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, so the hash does not depend on
        // whether char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    (void)layer;
    (void)normalizedTime;
    currentState_ = std::string(stateName);
    currentStateHash_ = StringToHash(stateName);
    stateTime_ = 0.f;
    played_.push_back(currentState_);
}

// No name can be recovered from an id, so its decimal text stands in for one: Play(42) makes
// currentState_ "42". Compare currentStateHash_ to recognise a state however it was played.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    (void)layer;
    (void)normalizedTime;
    currentState_ = std::to_string(stateNameHash);
    currentStateHash_ = stateNameHash;
    stateTime_ = 0.f;
    played_.push_back(currentState_);
}

void Animator::OnEnable() {
    if (!playedDefault_ && !defaultState.empty()) {
        // Stays set for the object's life, so enabling it again does not restart the default
        // state.
        playedDefault_ = true;
        Play(defaultState);
    }
}

void Animator::Update() {
    if (!currentState_.empty()) stateTime_ += Time::deltaTime() * speed_;
}

void Animator::Set(int id, AnimatorControllerParameterType type, double value) {
    // Creates the parameter on first use. A later set of another kind replaces both type and
    // value: after SetFloat and then SetInteger on one id, GetFloat answers 0.
    Param& p = params_[id];
    p.type = type;
    // A double holds every int and float exactly, so one field serves all kinds.
    p.number = value;
}

const Animator::Param* Animator::Find(int id) const {
    const auto it = params_.find(id);
    return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
void Animator::SetBool(int id, bool value) { Set(id, AnimatorControllerParameterType::Bool, value ? 1.0 : 0.0); }
bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->type == AnimatorControllerParameterType::Bool && p->number != 0.0;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
void Animator::SetFloat(int id, float value) { Set(id, AnimatorControllerParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    // Kinds are not converted: a parameter set as an integer reads as 0 here, the same as one
    // never set.
    return p != nullptr && p->type == AnimatorControllerParameterType::Float ? static_cast<float>(p->number) : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
void Animator::SetInteger(int id, int value) {
    Set(id, AnimatorControllerParameterType::Int, value);
}
int Animator::GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->type == AnimatorControllerParameterType::Int ? static_cast<int>(p->number) : 0;
}

void Animator::SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
void Animator::SetTrigger(int id) { Set(id, AnimatorControllerParameterType::Trigger, 1.0); }
void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
// Stores 0 instead of erasing, so resetting a trigger that was never set makes HasParameter true
// for it.
void Animator::ResetTrigger(int id) { Set(id, AnimatorControllerParameterType::Trigger, 0.0); }
bool Animator::IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
bool Animator::IsTriggerSet(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->type == AnimatorControllerParameterType::Trigger && p->number != 0.0;
}

bool Animator::HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

bool Animator::TryGetParameterType(std::string_view name, AnimatorControllerParameterType& type) const {
    const Param* p = Find(StringToHash(name));
    // The caller's type is left untouched when the parameter is unknown.
    if (p == nullptr) return false;
    type = p->type;
    return true;
}
