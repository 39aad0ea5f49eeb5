#pragma once
// The outer object of every save file: which record layout is inside, who wrote it and when,
// and the record's own JSON as a string.
#include <cstdint>
#include <string>

class SaveEnvelope {
public:
    std::int32_t SaveVersion = 0;
    std::string GameVersion;
    std::int64_t Timestamp = 0; // whole seconds since 1970-01-01 UTC
    std::string SaveDataJson;

    template <class V>
    void Fields(V& v) {
        v("SaveVersion", SaveVersion);
        v("GameVersion", GameVersion);
        v("Timestamp", Timestamp);
        v("SaveDataJson", SaveDataJson);
    }
};
