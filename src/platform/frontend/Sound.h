#pragma once
// Plays what the audio source stand-ins play: each frame it compares every source with what it
// heard last and starts, stops, pauses or re-levels mixer channels to match (volume and mute).
// Without an audio device it stays silent and says so once.
#include <map>
#include <string>

struct Mix_Chunk;
class AudioSource;

namespace frontend {

class Sound {
public:
    bool Open();
    void Close();
    bool open() const { return open_; }
    void Update();

private:
    struct Heard {
        int playCount = 0;
        std::size_t oneShots = 0;
        int channel = -1; // of the source's own clip
    };
    Mix_Chunk* ChunkFor(const std::string& file);
    void Halt(Heard& heard);

    bool open_ = false;
    std::map<const AudioSource*, Heard> heard_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

} // namespace frontend
