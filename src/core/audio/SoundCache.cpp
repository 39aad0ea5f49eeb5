/*
 * Loads a fixed set of clips from resources into the cache's slots and plays clips through
 * SoundTool. Init loads one clip a single time, InitInGameSound fills whichever of its four slots
 * are empty, and Play ignores a null clip, so an unfilled slot is simply silent.
 */
#include "core/audio/SoundCache.h"

#include "library/AssetManager.h"
#include "library/SoundTool.h"

namespace Utility {

namespace {

void LoadInto(Ref<AudioClip>& slot, const char* path) {
    // The callback holds slot by reference, so the slot must still exist when it runs; do not pass
    // a local that may be gone by then.
    VorLabs::AssetManager::LoadResource<AudioClip>(path, Action<AudioClip*>([&slot](AudioClip* clip) { slot = clip; }),
                                                   true);
}

} // namespace

void SoundCache::Init() {
    if (_hasInit) return;
    // Set before loading, so later calls return at once, even if the load gave no clip.
    _hasInit = true;
    LoadInto(clock, "Sound/one_min_passed");
}

void SoundCache::InitInGameSound() {
    // Each slot is tested on its own, so a repeat call reloads just the empty ones: with fly2
    // alone missing, one load is made.
    if (fly0.get() == nullptr) LoadInto(fly0, "Sound/windflower");
    if (fly1.get() == nullptr) LoadInto(fly1, "Sound/windflower01");
    if (fly2.get() == nullptr) LoadInto(fly2, "Sound/windflower02");
    if (fly3.get() == nullptr) LoadInto(fly3, "Sound/windflower03");
}

void SoundCache::Play(AudioClip* audio) {
    if (audio != nullptr) VorLabs::SoundTool::inst().PlaySoundEffect(audio, false);
}

} // namespace Utility
