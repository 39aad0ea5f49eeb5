#pragma once
// A sound source stand-in: it keeps the clip, volume, pitch, loop, mute and mixer group it is
// given and follows playback in real time (the time scale does not slow sound), so game code and
// tests can ask what plays. One-shots are recorded and end after their clip's length.
// A clip of unknown length (0) plays until stopped.
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <vector>

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;
    // Serialised as "clip", "outputAudioMixerGroup", "volume", "pitch", "loop", "mute",
    // "spatialBlend", "playOnAwake".
    template <class V> void VisitFields(V& v) {
        Behaviour::VisitFields(v);
        v("clip", clip_);
        v("outputAudioMixerGroup", group_);
        v("volume", volume_);
        v("pitch", pitch_);
        v("loop", loop_);
        v("mute", mute_);
        v("spatialBlend", spatialBlend_);
        v("playOnAwake", playOnAwake);
    }

    struct OneShot {
        std::string clip;
        float volumeScale = 1.f;
        float remaining = 0.f; // seconds left; infinite for a clip of unknown length
        bool muted = false;    // the source was muted when it began
    };

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float v); // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v) { spatialBlend_ = v; }
    AudioMixerGroup* outputAudioMixerGroup() const { return group_.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { group_ = group; }
    bool playOnAwake = true;

    // Playback position in the clip, seconds.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Plays the clip from the current position (0 after a stop; a playing clip starts over).
    // A disabled source refuses with a warning; a source without a clip does nothing.
    void Play();
    void Stop(); // the clip and every one-shot; the position goes back to 0
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);

    // The clip plays, or a one-shot still sounds.
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    bool isPaused() const { return paused_; }
    const std::vector<OneShot>& activeOneShots() const { return oneShots_; }
    // Every one-shot ever started on this source, in order (for tests).
    const std::vector<OneShot>& oneShotHistory() const { return history_; }
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> group_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.f;
    float time_ = 0.f;
    bool playing_ = false;
    bool paused_ = false;
    int playCount_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<OneShot> history_;
};
