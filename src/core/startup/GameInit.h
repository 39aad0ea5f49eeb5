#pragma once
// The first scene's start-up component: sets the device up and prepares sound and the UI toolkit.
// The first instance survives scene loads (with the components on its object); a later copy
// destroys its own scene object.
#include "platform/engine/AudioMixer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Ref.h"

class GameInit : public MonoBehaviour {
public:
    HATCH_FIELDS(MonoBehaviour, musicMixer, sfxMixer)

    Ref<AudioMixerGroup> musicMixer;
    Ref<AudioMixerGroup> sfxMixer;

    static GameInit* inst() { return _inst.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void GameCodePioneer() {}

private:
    static inline Ref<GameInit> _inst;
    bool _isDuplicate = false;
};
