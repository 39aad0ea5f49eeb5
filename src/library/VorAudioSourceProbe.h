#pragma once
// An audio source in the world that sounds only while the listener is nearer than
// _minActiveDistance, resumes where it stopped when the listener comes back, and is muted with
// the music. Every awake probe is registered so the music mute reaches it.
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace VorLabs {

class VorAudioSourceProbe : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, _minActiveDistance, _silenceOnActive)

    // Sets the mute of every registered probe's source.
    static void UpdateMute(bool isMute);
    static std::size_t probeCount() { return _lstProbe.size(); }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void LateUpdate() override;

    // Default: the sound tool's music mute.
    virtual bool isMute() const;
    // Default: no clip.
    virtual AudioClip* FetchClip();
    // Default: the main camera's transform.
    virtual Transform* FetchListener();

    bool isAudioActive() const { return _isAudioActive; }

protected:
    float _minActiveDistance = 10.f;
    bool _silenceOnActive = false;
    Ref<AudioSource> _audioSource;
    Ref<Transform> _tfListener;
    bool _isAudioActive = false;
    float _begin = 0.f;

private:
    void CheckRange(bool force);
    void UpdateState(bool active, bool force);

    static inline std::vector<Ref<VorAudioSourceProbe>> _lstProbe;
};

} // namespace VorLabs
