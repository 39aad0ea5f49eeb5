#pragma once
// A few shared clips loaded once: the button click, the one-minute chime and the wind sounds.
// Clips stay empty until their load completes (or for good when the file is missing).
#include "platform/engine/AudioClip.h"
#include "platform/engine/Ref.h"

namespace Utility {

class SoundCache {
public:
    SoundCache() = delete;

    static inline bool _hasInit = false;
    static inline Ref<AudioClip> click;
    static inline Ref<AudioClip> vip;
    static inline Ref<AudioClip> clock;
    static inline Ref<AudioClip> fly0;
    static inline Ref<AudioClip> fly1;
    static inline Ref<AudioClip> fly2;
    static inline Ref<AudioClip> fly3;

    // Once per process: starts loading "Sound/one_min_passed" into clock.
    static void Init();
    // Starts loading each wind clip that is still empty.
    static void InitInGameSound();
    // An effect one-shot of the clip, when there is one.
    static void Play(AudioClip* audio);
};

} // namespace Utility
