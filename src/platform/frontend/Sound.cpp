/*
 * Mirrors the state of the engine's audio sources onto SDL_mixer channels. Update polls the
 * sources and compares their play counters and one-shot histories with the Heard record kept for
 * each, so sounds start from differences, not from events. Decoded files are cached in chunks_ and
 * shared between sources. Open must succeed before Update does anything, and Close undoes it.
 */
#include "platform/frontend/Sound.h"

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <set>

namespace frontend {

namespace {

constexpr int kChannels = 32;

// The result is a mixer volume from 0 to 128, with fractions cut off: volume 0.5 at scale 1 gives
// 64.
int Level(const AudioSource& s, float scale = 1.f) {
    if (s.mute()) return 0;
    return std::clamp(static_cast<int>(s.volume() * scale * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

} // namespace

bool Sound::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No sound: the audio device cannot be opened (") + Mix_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

void Sound::Close() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, and the chunks are freed while the mixer
    // is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    chunks_.clear();
    heard_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* Sound::ChunkFor(const std::string& file) {
    if (file.empty()) return nullptr;
    // A failed load stays in the map as null, so a bad file is read and reported once, not on
    // every play.
    auto [it, added] = chunks_.try_emplace(file, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(file.c_str());
        if (it->second == nullptr) Debug::LogWarning("The sound " + file + " cannot be played: " + Mix_GetError());
    }
    return it->second;
}

void Sound::Halt(Heard& heard) {
    if (heard.channel >= 0) Mix_HaltChannel(heard.channel);
    heard.channel = -1;
}

void Sound::Update() {
    if (!open_) return;
    std::set<const AudioSource*> alive;
    for (const AudioSource* s : Object::FindObjectsOfType<AudioSource>(true)) {
        alive.insert(s);
        Heard& heard = heard_[s];
        // A channel may have been taken over by another sound since.
        if (heard.channel >= 0 && Mix_Playing(heard.channel) == 0 && Mix_Paused(heard.channel) == 0) heard.channel = -1;
        // Several plays between two updates start the clip once. The count is recorded even if
        // nothing could start, so a missing clip is not retried each frame.
        if (s->playCount() > heard.playCount) {
            Halt(heard);
            if (const AudioClip* clip = s->clip(); clip != nullptr && s->isActiveAndEnabled())
                if (Mix_Chunk* chunk = ChunkFor(clip->file())) heard.channel = Mix_PlayChannel(-1, chunk, s->loop() ? -1 : 0);
            heard.playCount = s->playCount();
        }
        const auto& history = s->oneShotHistory();
        // With one entry already heard and three in the history, entries 1 and 2 play now. Their
        // channels are not remembered, so later pauses, stops and volume changes of the source do
        // not reach them.
        for (std::size_t i = heard.oneShots; i < history.size(); ++i) {
            const AudioClip* clip = Resources::Load<AudioClip>("Sound/" + history[i].clip);
            Mix_Chunk* chunk = clip != nullptr ? ChunkFor(clip->file()) : nullptr;
            if (chunk == nullptr || history[i].muted) continue;
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            if (channel >= 0) Mix_Volume(channel, Level(*s, history[i].volumeScale));
        }
        heard.oneShots = history.size();
        if (heard.channel >= 0) {
            if (!s->isPlaying()) {
                Halt(heard);
            } else if (s->isPaused() != (Mix_Paused(heard.channel) != 0)) {
                if (s->isPaused()) Mix_Pause(heard.channel);
                else Mix_Resume(heard.channel);
            }
            if (heard.channel >= 0) Mix_Volume(heard.channel, Level(*s));
        }
    }
    // Sources that were not found this frame lose their channel and record. The pointer is only
    // compared here, never followed, as the object may be gone.
    for (auto it = heard_.begin(); it != heard_.end();) {
        if (alive.count(it->first) == 0) {
            Halt(it->second);
            it = heard_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace frontend
