#pragma once
// The animation controller stand-in: it plays no clips, it keeps what game code asks of it (the
// state played, the speed, the parameters) so game code runs and tests can read it back.
// Parameters are addressed by name or by the id StringToHash gives for the name; a parameter
// exists once it is set. A trigger stays set until ResetTrigger (nothing consumes it here).
#include "platform/engine/ComponentRegistry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

class Animator : public Behaviour {
public:
    ~Animator() override;
    // Serialised as "defaultState" (played when first enabled) and "speed".
    template <class V> void VisitFields(V& v) {
        Behaviour::VisitFields(v);
        v("defaultState", defaultState);
        v("speed", speed_);
    }

    // A fixed id for a parameter or state name.
    static int StringToHash(std::string_view name);

    // Plays a state from its start (normalizedTime 0..1 into it); layer is accepted and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.f);
    // The state played last ("" before any), and its id.
    const std::string& currentState() const { return currentState_; }
    int currentStateHash() const { return currentStateHash_; }
    // Seconds the current state has run, advanced each frame by game time × speed.
    float stateTime() const { return stateTime_; }
    // Every state played, in order (states given by id only are listed by their id's text).
    const std::vector<std::string>& playedStates() const { return played_; }

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const;
    bool IsTriggerSet(int id) const;

    bool HasParameter(std::string_view name) const;
    // The kind the parameter was last set as; false when it was never set.
    bool TryGetParameterType(std::string_view name, AnimatorControllerParameterType& type) const;
    int parameterCount() const { return static_cast<int>(params_.size()); }

    void OnEnable() override;
    void Update() override;

private:
    struct Param {
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        double number = 0.0; // float, int and bool/trigger (0 or 1) values
    };
    void Set(int id, AnimatorControllerParameterType type, double value);
    const Param* Find(int id) const;

    std::string defaultState; // played when first enabled, if set
    float speed_ = 1.f;
    std::string currentState_;
    int currentStateHash_ = 0;
    float stateTime_ = 0.f;
    bool playedDefault_ = false;
    std::vector<std::string> played_;
    std::map<int, Param> params_;
};
