/*
 * Starts and stops an audio source by the listener's distance. Awake puts the probe in a shared
 * list through which UpdateMute reaches it, Start looks up listener and source and forces a first
 * state, and LateUpdate repeats the distance test. UpdateState touches the source only when the
 * state changes or the call is forced.
 */
#include "library/VorAudioSourceProbe.h"

#include "library/SoundTool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>

HATCH_REGISTER_COMPONENT(VorLabs::VorAudioSourceProbe);

namespace VorLabs {

void VorAudioSourceProbe::UpdateMute(bool isMute) {
    for (const Ref<VorAudioSourceProbe>& ref : _lstProbe) {
        VorAudioSourceProbe* probe = ref.get();
        if (probe == nullptr) continue;
        if (AudioSource* source = probe->_audioSource.get()) source->SetMute(isMute);
    }
}

void VorAudioSourceProbe::Awake() {
    // Matched by instance id, so a repeated Awake does not register the probe twice.
    const bool known = std::any_of(_lstProbe.begin(), _lstProbe.end(),
                                   [this](const Ref<VorAudioSourceProbe>& r) { return r.id() == GetInstanceID(); });
    if (!known) _lstProbe.emplace_back(this);
}

void VorAudioSourceProbe::OnDestroy() {
    const ObjectId self = GetInstanceID();
    // Dead entries go as well: their objects are gone.
    std::erase_if(_lstProbe, [self](const Ref<VorAudioSourceProbe>& r) { return r.id() == self || r.get() == nullptr; });
}

void VorAudioSourceProbe::Start() {
    _tfListener = FetchListener();
    _audioSource = GetComponent<AudioSource>();
    if (AudioSource* source = _audioSource.get()) source->SetMute(isMute());
    // Forced because _isAudioActive starts false: an out-of-range probe would otherwise return
    // early and leave a source that is already playing untouched.
    CheckRange(true);
}

void VorAudioSourceProbe::LateUpdate() { CheckRange(false); }

bool VorAudioSourceProbe::isMute() const { return SoundTool::inst().musicMute(); }

AudioClip* VorAudioSourceProbe::FetchClip() { return nullptr; }

Transform* VorAudioSourceProbe::FetchListener() {
    Camera* cam = Camera::main();
    return cam != nullptr ? cam->transform() : nullptr;
}

void VorAudioSourceProbe::CheckRange(bool force) {
    // Without a listener nothing is near.
    bool inRange = false;
    if (Transform* listener = _tfListener.get()) {
        const Vector3 d = listener->position() - transform()->position();
        // Squared lengths spare a square root. The bound is exclusive: with the default 10, a
        // distance of exactly 10 gives 100 < 100 and counts as out of range.
        inRange = glm::dot(d, d) < _minActiveDistance * _minActiveDistance;
    }
    UpdateState(inRange, force);
}

void VorAudioSourceProbe::UpdateState(bool active, bool force) {
    if (active == _isAudioActive && !force) return;
    // Set before the source is looked up, so isAudioActive() follows the range even without a
    // source.
    _isAudioActive = active;
    AudioSource* source = _audioSource.get();
    if (source == nullptr) return;
    if (active) {
        source->SetEnabled(true);
        source->SetTime(_begin);
        if (!_silenceOnActive) source->Play();
    } else {
        // Read before Stop, so that it is the position reached while playing; the next activation
        // seeks back to it.
        _begin = source->time();
        source->Stop();
        source->SetEnabled(false);
    }
}

} // namespace VorLabs
