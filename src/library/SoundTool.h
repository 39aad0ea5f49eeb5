#pragma once
// The game's sound service: a persistent "Sound" object with a music source and an effect source,
// and the three mute switches kept in the preference store ("sfx_mute", "music_mute", "vibrate",
// 1 muted, 0 not). Music keeps running while muted: its source carries the mute, so it is heard
// again at once when unmuted. Main thread only.
//
//   VorLabs::SoundTool::inst().PlayOneShot(clip, 0.8f);
//   VorLabs::SoundTool::inst().PlayBGM(music, 1.f);
#include "library/SingletonBase.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <map>
#include <string>

namespace VorLabs {

class SoundTool : public SingletonBase<SoundTool> {
public:
    static constexpr const char* PREFS_KEY_SFX_MUTE = "sfx_mute";
    static constexpr const char* PREFS_KEY_MUSIC_MUTE = "music_mute";
    static constexpr const char* PREFS_KEY_VIBRATE_MUTE = "vibrate";

    bool musicMute() const { return musicMute_; }
    bool sfxMute() const { return sfxMute_; }
    bool vibrateMute() const { return vibrateMute_; }

    void SetSfxMute(bool mute);
    void SetMusicMute(bool mute);
    void SetVibrateMute(bool mute);
    void SwitchSfxMute() { SetSfxMute(!sfxMute_); }
    void SwitchMusixMute() { SetMusicMute(!musicMute_); }
    void SwitchVibrateMute() { SetVibrateMute(!vibrateMute_); }
    // Flips each flag on its own.
    void SwitchMute();
    bool IsMute() const { return musicMute_ && sfxMute_; }

    AudioMixerGroup* sfxMixer() const;
    void SetSfxMixer(AudioMixerGroup* group);
    AudioMixerGroup* musicMixer() const;
    void SetMusicMixer(AudioMixerGroup* group);
    // The pitch of both sources.
    void SetTimeScale(float value);
    // The music source's alone.
    void SetSpatialBlend(float value);

    bool SoundPlaying() const;
    // Effects: nothing while effects are muted (the path is then not even loaded).
    void PlaySoundEffect(const std::string& path, bool loop);
    void PlaySoundEffect(AudioClip* audioClip, bool loop);
    void PlayOneShot(AudioClip* audioClip, float volumeScale);
    void StopSoundEffect();

    // Music: the clip replaces the current music and loops.
    void PlayBGM(const std::string& path, float volume, bool isAysnc);
    void PlayBGM(AudioClip* audioClip, float volume);
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();

    // The effect source plays the clip, looping, once it has loaded.
    AudioSource* LoopSound(const std::string& path);
    void PlaySound(AudioClip* audioClip);
    void CloseSound();

    // Clips registered by a 32-bit hash of their path.
    std::int32_t LoadSound(const std::string& soundName, int audioFormat = 0);
    void PlaySound(std::int32_t soundId);
    void PlaySound(std::int32_t soundId, float volume);
    void PlaySound(std::int32_t soundId, float leftVolume, float rightVolume, int priority, bool loop, float rate);
    // Releases the registered clip's asset through the engine (anything else playing that clip
    // loses it) and forgets the id. Throws KeyNotFoundException for an id that is not registered.
    void UnloadSound(std::int32_t soundId);

    GameObject* soundObject() const { return _soundGo.get(); }
    AudioSource* musicSource() const { return _asMusic.get(); }
    AudioSource* sfxSource() const { return _asSfx.get(); }

private:
    friend class SingletonBase<SoundTool>;
    SoundTool();

    void PlayRegistered(std::int32_t soundId, float volumeScale);

    Ref<GameObject> _soundGo;
    Ref<AudioSource> _asMusic;
    Ref<AudioSource> _asSfx;
    bool musicMute_ = false;
    bool sfxMute_ = false;
    bool vibrateMute_ = false;
    std::map<std::int32_t, Ref<AudioClip>> audioDic;
};

} // namespace VorLabs
