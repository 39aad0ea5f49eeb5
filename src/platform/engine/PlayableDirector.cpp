/*
 * Counts game time while playing: Play restarts the count at zero and adds to the play count, and
 * Update advances it until the duration stops it.
 */
#include "platform/engine/PlayableDirector.h"

#include "platform/engine/Time.h"

HATCH_REGISTER_COMPONENT(PlayableDirector);

PlayableDirector::~PlayableDirector() = default;

void PlayableDirector::Play() {
    state_ = PlayState::Playing;
    time_ = 0.0;
    ++playCount_;
}

void PlayableDirector::Stop() {
    state_ = PlayState::Paused;
    time_ = 0.0;
}

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    time_ += Time::deltaTime();
    // A duration of 0 ends playback on the first Update.
    if (time_ >= duration) Stop();
}
