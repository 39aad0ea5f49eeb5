#pragma once
// The timeline player stand-in: it plays nothing, it keeps time. Play starts at 0 and game time
// moves it on; at `duration` it stops by itself.
#include "platform/engine/ComponentRegistry.h"

class PlayableDirector : public Behaviour {
public:
    enum class PlayState { Paused, Playing };
    ~PlayableDirector() override;
    HATCH_FIELDS(Behaviour, duration, playOnAwake)

    double duration = 0.0; // seconds
    bool playOnAwake = false;

    void Play();
    void Stop();
    PlayState state() const { return state_; }
    double time() const { return time_; }
    int playCount() const { return playCount_; }

    void Awake() override;
    void Update() override;

private:
    PlayState state_ = PlayState::Paused;
    double time_ = 0.0;
    int playCount_ = 0;
};
