/*
 * Turns sound types into clips and volumes and passes them to the SoundTool singleton, which does
 * the playing and holds the mute flags. Playing by type goes through GetAudioSet, a search of the
 * table set on the scene object, and then scales the entry's volume by the manager's own. The mute
 * setters compare before they act, because the tool offers switches rather than setters. The
 * shield list is separate state, changed through its own add, remove and clear calls.
 */
#include "core/audio/AudioManager.h"

#include "library/SoundTool.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(Utility::AudioManager);

namespace Utility {

using VorLabs::SoundTool;

void AudioManager::Awake() {
    // Set before the base Awake runs, so the base already sees this singleton as exclusive.
    _isHegemony = true;
    SingletonMonoBase::Awake();
}

bool AudioManager::IsMusicMute() const { return SoundTool::inst().musicMute(); }

void AudioManager::SetIsMusicMute(bool value) {
    // The tool can only flip its flag, so flip when the wanted value differs. With music already
    // muted, a call with true does nothing; flipping regardless would unmute it.
    if (value != SoundTool::inst().musicMute()) SoundTool::inst().SwitchMusixMute();
}

bool AudioManager::IsSoundMute() const { return SoundTool::inst().sfxMute(); }

void AudioManager::SetIsSoundMute(bool value) {
    if (value != SoundTool::inst().sfxMute()) SoundTool::inst().SwitchSfxMute();
}

bool AudioManager::IsVibrateMute() const { return SoundTool::inst().vibrateMute(); }

void AudioManager::SetIsVibrateMute(bool value) {
    if (value != SoundTool::inst().vibrateMute()) SoundTool::inst().SwitchVibrateMute();
}

void AudioManager::PlayAudio(EnumAudioType type, float length, bool isAutoRecycle, const Action<>& onComplete) {
    (void)length;
    (void)isAutoRecycle;
    (void)onComplete;
    // None means no sound, so it leaves quietly, without a lookup or an error line.
    if (type == EnumAudioType::None) return;
    if (const AudioSet* set = GetAudioSet(type)) {
        // Entry and manager volumes multiply: an entry at 0.5 with soundVolume 0.8 plays at 0.4.
        PlayAudio(set->clip.get(), set->volume * soundVolume);
        return;
    }
    Debug::LogError(Format("AudioType {0} not found", type));
}

// Passes the volume on as given; soundVolume is applied in the overload by type, so callers with
// their own clip must scale it themselves.
void AudioManager::PlayAudio(AudioClip* clip, float volume) { SoundTool::inst().PlayOneShot(clip, volume); }

void AudioManager::StopAudio() { SoundTool::inst().StopSoundEffect(); }

void AudioManager::PlayMusic(EnumAudioType type, float fadeTime) {
    (void)fadeTime;
    // When the type is not in the table, GetAudioSet logs it and the tool is not called, so this
    // leaves the current music alone.
    if (const AudioSet* set = GetAudioSet(type)) SoundTool::inst().PlayBGM(set->clip.get(), musicVolume * set->volume);
}

// The pointer refers to an element of _lstAudioSets, so it is good only until that vector is
// resized or replaced; use it at once and do not store it.
const AudioSet* AudioManager::GetAudioSet(EnumAudioType type) const {
    for (const AudioSet& set : _lstAudioSets)
        if (set.type == type) return &set;
    Debug::LogError(Format("AudioType {0} not found", type));
    return nullptr;
}

void AudioManager::AddShieldAudioType(std::span<const EnumAudioType> types) {
    // Duplicates are kept on purpose of counting: two adds of a type need two removals before it
    // is gone.
    _lstShieldAudioTypes.insert(_lstShieldAudioTypes.end(), types.begin(), types.end());
}

void AudioManager::RemoveShieldAudioType(std::span<const EnumAudioType> types) {
    for (EnumAudioType t : types) {
        // Erases one occurrence per listed type: removing {BuyEgg} from {BuyEgg, BuyEgg, PayMoney}
        // leaves {BuyEgg, PayMoney}. A type not in the list is skipped.
        auto it = std::find(_lstShieldAudioTypes.begin(), _lstShieldAudioTypes.end(), t);
        if (it != _lstShieldAudioTypes.end()) _lstShieldAudioTypes.erase(it);
    }
}

void AudioManager::ClearShieldAudioType() { _lstShieldAudioTypes.clear(); }

} // namespace Utility
