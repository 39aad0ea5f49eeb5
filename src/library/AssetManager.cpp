/*
 * Logs missing assets and starts the loading routines on the persistent Core component.
 */
#include "library/AssetManager.h"

#include "platform/engine/GameObject.h"
#include "platform/lang/Log.h"

namespace VorLabs {

void AssetManager::WarnMissing(const std::string& url) { Debug::LogWarning("Failed to load resource   " + url); }

bool AssetManager::StartOnCore(const std::string& url, Coroutine routine) {
    Core* core = Core::inst();
    // The order matters: StartCoroutine is reached with an existing, active Core alone.
    if (core != nullptr && core->gameObject()->activeInHierarchy() && core->StartCoroutine(std::move(routine))) return true;
    Debug::LogError("AssetManager: no active Core to load '" + url + "' on");
    return false;
}

} // namespace VorLabs
