/*
 * Plays music and effects through two audio sources on one scene object and keeps the mute flags
 * in step with the preference store. The constructor makes the sources first, then pushes the
 * stored sound flags through the ordinary setters. Calls that take a path ask AssetManager for the
 * clip and go on in a callback, which either passes it to the overload taking a clip or drives the
 * source itself. Sources are held by handle and looked up again at each use, so work on a source
 * that is gone is skipped. Clips registered by id sit in a table of their own and play through
 * PlayRegistered.
 */
#include "library/SoundTool.h"

#include "library/AssetManager.h"
#include "library/VorAudioSourceProbe.h"
#include "platform/engine/Resources.h"
#include "platform/engine/PlayerPrefs.h"

#include <string_view>

namespace VorLabs {

namespace {

// FNV-1a: stable across runs, which is all the id registry needs.
std::int32_t HashName(std::string_view name) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash depends on; signed overflow would be
    // undefined.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Hashes from 2^31 up become negative ids: an empty name gives 2166136261, which is returned
    // as -2128831035. A negative id is therefore an ordinary one, not an error code.
    return static_cast<std::int32_t>(h);
}

} // namespace

SoundTool::SoundTool() {
    GameObject* go = GameObject::Create("Sound");
    _soundGo = go;
    _asMusic = go->AddComponent<AudioSource>();
    _asSfx = go->AddComponent<AudioSource>();
    _asMusic->playOnAwake = false;
    _asSfx->playOnAwake = false;
    Object::DontDestroyOnLoad(go);

    // Anything but 1 reads as "not muted" and is written back as 0.
    SetSfxMute(PlayerPrefs::GetInt(PREFS_KEY_SFX_MUTE, 0) == 1);
    SetMusicMute(PlayerPrefs::GetInt(PREFS_KEY_MUSIC_MUTE, 0) == 1);
    // Set directly because no source carries this flag. Unlike the two above, the stored value is
    // not written back at start.
    vibrateMute_ = PlayerPrefs::GetInt(PREFS_KEY_VIBRATE_MUTE, 0) == 1;
}

// The flag and the preference change even when the source is gone, so the choice still holds at
// the next start.
void SoundTool::SetSfxMute(bool mute) {
    sfxMute_ = mute;
    if (AudioSource* s = _asSfx.get()) s->SetMute(mute);
    PlayerPrefs::SetInt(PREFS_KEY_SFX_MUTE, mute ? 1 : 0);
}

void SoundTool::SetMusicMute(bool mute) {
    musicMute_ = mute;
    if (AudioSource* s = _asMusic.get()) s->SetMute(mute);
    // The probe hears of each music mute set here, including the one the constructor makes while
    // loading.
    VorAudioSourceProbe::UpdateMute(mute);
    PlayerPrefs::SetInt(PREFS_KEY_MUSIC_MUTE, mute ? 1 : 0);
}

void SoundTool::SetVibrateMute(bool mute) {
    vibrateMute_ = mute;
    PlayerPrefs::SetInt(PREFS_KEY_VIBRATE_MUTE, mute ? 1 : 0);
}

// With effects muted and music on, this leaves effects on and music muted. The two end up equal
// only if they were equal before.
void SoundTool::SwitchMute() {
    SetSfxMute(!sfxMute_);
    SetMusicMute(!musicMute_);
}

AudioMixerGroup* SoundTool::sfxMixer() const {
    AudioSource* s = _asSfx.get();
    return s != nullptr ? s->outputAudioMixerGroup() : nullptr;
}

void SoundTool::SetSfxMixer(AudioMixerGroup* group) {
    if (AudioSource* s = _asSfx.get()) s->SetOutputAudioMixerGroup(group);
}

AudioMixerGroup* SoundTool::musicMixer() const {
    AudioSource* s = _asMusic.get();
    return s != nullptr ? s->outputAudioMixerGroup() : nullptr;
}

void SoundTool::SetMusicMixer(AudioMixerGroup* group) {
    if (AudioSource* s = _asMusic.get()) s->SetOutputAudioMixerGroup(group);
}

void SoundTool::SetTimeScale(float value) {
    if (AudioSource* s = _asMusic.get()) s->SetPitch(value);
    if (AudioSource* s = _asSfx.get()) s->SetPitch(value);
}

void SoundTool::SetSpatialBlend(float value) {
    if (AudioSource* s = _asMusic.get()) s->SetSpatialBlend(value);
}

bool SoundTool::SoundPlaying() const {
    AudioSource* s = _asSfx.get();
    return s != nullptr && s->isPlaying();
}

void SoundTool::PlaySoundEffect(const std::string& path, bool loop) {
    if (sfxMute_) return;
    AssetManager::LoadResource<AudioClip>(path, Action<AudioClip*>([this, loop](AudioClip* clip) {
                                              PlaySoundEffect(clip, loop);
                                          }),
                                          false);
}

// Tests the mute itself because callers can come here directly with a clip, without passing the
// path overload's check.
void SoundTool::PlaySoundEffect(AudioClip* audioClip, bool loop) {
    AudioSource* s = _asSfx.get();
    if (sfxMute_ || audioClip == nullptr || s == nullptr) return;
    if (!loop) {
        s->PlayOneShot(audioClip);
        return;
    }
    // A looping effect takes the source's single clip slot, so a second one replaces the first,
    // while one-shots above leave that slot alone.
    s->SetClip(audioClip);
    s->SetLoop(true);
    s->Play();
}

void SoundTool::PlayOneShot(AudioClip* audioClip, float volumeScale) {
    if (sfxMute_) return;
    if (AudioSource* s = _asSfx.get()) s->PlayOneShot(audioClip, volumeScale);
}

void SoundTool::StopSoundEffect() {
    if (AudioSource* s = _asSfx.get()) s->Stop();
}

void SoundTool::PlayBGM(const std::string& path, float volume, bool isAysnc) {
    AssetManager::LoadResource<AudioClip>(path, Action<AudioClip*>([this, volume](AudioClip* clip) {
                                              // A failed load leaves the current music playing;
                                              // the clip overload has no null check and would stop
                                              // it.
                                              if (clip != nullptr) PlayBGM(clip, volume);
                                          }),
                                          isAysnc);
}

void SoundTool::PlayBGM(AudioClip* audioClip, float volume) {
    AudioSource* s = _asMusic.get();
    if (s == nullptr) return;
    s->Stop();
    s->SetClip(audioClip);
    s->SetLoop(true);
    s->SetVolume(volume);
    s->Play();
}

void SoundTool::StopBGM() {
    if (AudioSource* s = _asMusic.get()) s->Stop();
}

void SoundTool::PauseBGM() {
    if (AudioSource* s = _asMusic.get()) s->Pause();
}

void SoundTool::UnPauseBGM() {
    if (AudioSource* s = _asMusic.get()) s->UnPause();
}

// Returns at once, possibly before the clip has loaded. The result is the shared effect source,
// not one made for this sound, so changing it affects other effects too; it is null when the
// source is gone.
AudioSource* SoundTool::LoopSound(const std::string& path) {
    AssetManager::LoadResource<AudioClip>(path, Action<AudioClip*>([this](AudioClip* clip) {
                                              AudioSource* s = _asSfx.get();
                                              if (clip == nullptr || s == nullptr) return;
                                              s->SetClip(clip);
                                              s->SetLoop(true);
                                              s->Play();
                                          }),
                                          true);
    return _asSfx.get();
}

void SoundTool::PlaySound(AudioClip* audioClip) {
    AudioSource* s = _asSfx.get();
    if (audioClip == nullptr || s == nullptr) return;
    s->SetClip(audioClip);
    s->Play();
}

void SoundTool::CloseSound() {
    if (AudioSource* s = _asSfx.get()) {
        // Clears the loop flag as well, which StopSoundEffect leaves set, so the next clip put on
        // this source does not inherit it.
        s->SetLoop(false);
        s->Stop();
    }
}

std::int32_t SoundTool::LoadSound(const std::string& soundName, int audioFormat) {
    (void)audioFormat;
    // The callback writes to this local by reference, so it has to run before the method returns.
    // That is why the load is requested as not async.
    AudioClip* loaded = nullptr;
    AssetManager::LoadResource<AudioClip>(soundName, Action<AudioClip*>([&loaded](AudioClip* clip) { loaded = clip; }),
                                          false);
    const std::int32_t id = HashName(soundName);
    // A failed load is registered too, with no clip: playing its id does nothing. Loading the same
    // name again overwrites the entry under the same id.
    audioDic[id] = loaded;
    return id;
}

// An unknown id or a clip that no longer exists is passed over silently, whereas UnloadSound
// throws for an unknown id.
void SoundTool::PlayRegistered(std::int32_t soundId, float volumeScale) {
    auto it = audioDic.find(soundId);
    AudioSource* s = _asSfx.get();
    if (it == audioDic.end() || s == nullptr) return;
    if (AudioClip* clip = it->second.get()) s->PlayOneShot(clip, volumeScale);
}

void SoundTool::PlaySound(std::int32_t soundId) { PlayRegistered(soundId, 1.f); }

void SoundTool::PlaySound(std::int32_t soundId, float volume) { PlayRegistered(soundId, volume); }

void SoundTool::PlaySound(std::int32_t soundId, float leftVolume, float rightVolume, int priority, bool loop,
                          float rate) {
    (void)priority;
    (void)loop;
    (void)rate;
    // Both sides are merged into one volume: left 1 and right 0.5 play at 0.75.
    PlayRegistered(soundId, (leftVolume + rightVolume) * 0.5f);
}

// Registrations are not counted. Two LoadSound calls for one name share an entry, so the first
// unload drops it for both and a second one throws.
void SoundTool::UnloadSound(std::int32_t soundId) {
    auto it = audioDic.find(soundId);
    if (it == audioDic.end()) throw KeyNotFoundException("The given key '" + std::to_string(soundId) + "' was not present in the dictionary.");
    // The clip goes back to the engine too, or every sound ever registered would stay loaded.
    if (AudioClip* clip = it->second.get()) Resources::UnloadAsset(clip);
    audioDic.erase(it);
}

} // namespace VorLabs
