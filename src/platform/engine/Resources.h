#pragma once
// Assets by path without extension, under a root folder (the game's assets/ unless set):
//   Resources::Load<TextAsset>("Configs/tbegg")      -> Configs/tbegg.json (or .txt, .bytes, ...)
//   Resources::Load<GameObject>("Prefabs/Eggs/Egg")  -> Prefabs/Eggs/Egg.json, a template
// A missing or unreadable asset gives nullptr (templates that fail to parse also log an error).
// Loaded assets are cached until Engine::Reset.
//
// A template file is one object; a scene file is {"objects": [object, ...]}. An object:
//   {"name": "Bench", "id": 1, "active": true, "tag": "Untagged", "layer": 0,
//    "position": [0,0,0], "rotation": [0,0,0] (Euler degrees) or [x,y,z,w], "scale": [1,1,1],
//    "components": [{"type": "BoxCollider", "id": 2, "enabled": true,
//                    "fields": {"isTrigger": true, "size": [2,1,2]}}],
//    "children": [object, ...]}
// "id"s are optional and only name targets for {"ref": id} fields within the same file.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string bytes) : bytes_(std::move(bytes)) { SetName(std::move(name)); }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class Resources {
public:
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file, std::string_view path)>;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    template <class T> static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadOfType(std::type_index(typeid(T)), path));
    }
    // Loads by type through a registered loader (TextAsset and GameObject are built in). Other asset
    // kinds register theirs: RegisterLoader<AudioClip>({".wav", ".ogg"}, make).
    template <class T> static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoaderOfType(std::type_index(typeid(T)), std::move(extensions), std::move(loader));
    }
    static Object* LoadOfType(std::type_index type, std::string_view path);
    static void RegisterLoaderOfType(std::type_index type, std::vector<std::string> extensions, Loader loader);
    // The file an asset path resolves to for these extensions (empty when there is none).
    static std::filesystem::path Resolve(std::string_view path, const std::vector<std::string>& extensions);
    // Drops the cached assets (templates and objects made from them stay as they are).
    static void UnloadUnusedAssets();
    // Releases one loaded asset (not a template): it is destroyed, so references to it read as
    // none, and the next Load of its path reads the file again. Objects not loaded here are left
    // alone. False when nothing was released.
    static bool UnloadAsset(Object* asset);
};
