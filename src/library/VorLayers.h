/*
 * Holds layer numbers and tag texts as compile-time constants.
 */
#pragma once
// Names of the scene's rendering layers and of the object tags.
namespace VorLabs {

// These are indices, not bit masks: Character is 10, whose mask bit would be 1 << 10 = 1024.
struct VorLayers {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENTFX = 1;
    static constexpr int IGNORERAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int Character = 10;
    static constexpr int Evn = 11;
    static constexpr int Player = 12;
    static constexpr int Egg = 13;
    static constexpr int Interactive = 14;
    static constexpr int WorldUI = 15;
};

// Plain C strings: compare their contents, since == between two pointers compares addresses.
struct VorTags {
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* EditorOnly = "EditorOnly";
};

} // namespace VorLabs
