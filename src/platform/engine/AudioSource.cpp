/*
 * Tracks playback as timers, without producing sound. Play, Pause, UnPause and Stop switch the
 * playing_ and paused_ flags, and Update moves the clip position and the one-shots forward each
 * frame. One-shots run independently of the main clip, each with its own remaining time.
 */
#include "platform/engine/AudioSource.h"

#include "platform/engine/Time.h"
#include "platform/lang/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

HATCH_REGISTER_COMPONENT(AudioSource);

// Defined here so that code using the type also links its registration.
AudioSource::~AudioSource() = default;

// Setting the same clip again keeps the position. A different one rewinds but leaves the playing
// state alone, so a playing source carries on with the new clip.
void AudioSource::SetClip(AudioClip* clip) {
    if (clip_.get() == clip) return;
    clip_ = clip;
    time_ = 0.f;
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip_.get();
    const float length = c != nullptr ? c->length() : 0.f;
    time_ = std::max(seconds, 0.f);
    // A length of 0 means unknown, so there is no upper limit to apply.
    if (length > 0.f) time_ = std::min(time_, length);
}

// After Pause, playing_ is false, so Play continues from the kept position; only a source already
// playing is rewound.
void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
        return;
    }
    if (clip_.get() == nullptr) return;
    if (playing_) time_ = 0.f; // playing again starts over
    playing_ = true;
    paused_ = false;
    ++playCount_;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (clip == nullptr) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip (" + name() + ")");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
        return;
    }
    // With no known length a one-shot never runs out by itself; it stays listed until Stop or
    // OnDisable clears it.
    const float length = clip->length() > 0.f ? clip->length() : std::numeric_limits<float>::infinity();
    OneShot shot{clip->name(), volumeScale, length, mute_};
    oneShots_.push_back(shot);
    // The history gets its own copy, so the countdown in Update doesn't alter it.
    history_.push_back(shot);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_.get() != nullptr) Play();
}

// Unlike Stop, this keeps time_.
void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Update() {
    // The absolute value makes a negative pitch move time forward too; a pitch of 0 freezes it.
    const float dt = Time::unscaledDeltaTime() * std::fabs(pitch_);
    if (playing_) {
        const AudioClip* c = clip_.get();
        const float length = c != nullptr ? c->length() : 0.f;
        time_ += dt;
        if (c == nullptr) {
            Stop();
        } else if (length > 0.f && time_ >= length) {
            if (loop_) {
                // Carries the overshoot into the next round: with length 2, a time of 2.25 becomes
                // 0.25.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.f;
            }
        }
    }
    for (auto& shot : oneShots_) shot.remaining -= dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0.f; });
}
