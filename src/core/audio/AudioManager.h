#pragma once
// The game's audio table: each EnumAudioType has a clip and a volume, set on the scene object,
// played through the sound tool. Also the mute switches as the settings window sees them.
// An exclusive component singleton of the first scene, living across scene loads.
#include "core/audio/EnumAudioType.h"
#include "library/SingletonMonoBase.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/lang/Delegate.h"

#include <span>
#include <vector>

namespace Utility {

struct AudioSet {
    EnumAudioType type = EnumAudioType::None;
    Ref<AudioClip> clip;
    float volume = 1.f;
    HATCH_STRUCT_FIELDS(type, clip, volume)
};

class AudioManager : public VorLabs::SingletonMonoBase<AudioManager> {
public:
    HATCH_FIELDS(MonoBehaviour, _lstAudioSets, musicVolume, soundVolume, _mainMixer)

    static constexpr const char* MUSIC_MIXER_GROUP_NAME = "Music";
    static constexpr const char* SFX_MIXER_GROUP_NAME = "Sfx";

    // Setting a different value switches (and stores) the sound tool's flag.
    bool IsMusicMute() const;
    void SetIsMusicMute(bool value);
    bool IsSoundMute() const;
    void SetIsSoundMute(bool value);
    bool IsVibrateMute() const;
    void SetIsVibrateMute(bool value);

    // One-shot of the type's clip at its volume; `length`, `isAutoRecycle` and `onComplete` are
    // not used.
    void PlayAudio(EnumAudioType type, float length, bool isAutoRecycle, const Action<>& onComplete);
    void PlayAudio(AudioClip* clip, float volume);
    void StopAudio();
    // The type's clip as the background music; `fadeTime` is not used.
    void PlayMusic(EnumAudioType type, float fadeTime);
    // The first entry of the table with this type; nullptr (and an error line) when none.
    const AudioSet* GetAudioSet(EnumAudioType type) const;

    void AddShieldAudioType(std::span<const EnumAudioType> types);
    void RemoveShieldAudioType(std::span<const EnumAudioType> types);
    void ClearShieldAudioType();
    const std::vector<EnumAudioType>& shieldAudioTypes() const { return _lstShieldAudioTypes; }

    void Awake() override;

    float musicVolume = 1.f;
    float soundVolume = 1.f;
    // The audio table, set on the scene object (or by code before the object wakes).
    std::vector<AudioSet> _lstAudioSets;

private:
    std::vector<EnumAudioType> _lstShieldAudioTypes;
    Ref<AudioMixer> _mainMixer;
};

} // namespace Utility
