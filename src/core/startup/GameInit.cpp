/*
 * Sets up the device, sound and UI hooks once for the whole run. Awake settles which instance is
 * kept, and Start does the setup only in that one. _inst and _isDuplicate carry the decision
 * between them.
 */
#include "core/startup/GameInit.h"

#include "ads/core/RmtCfgDef.h"
#include "ads/game/HudAdHooks.h"
#include "core/globals/ABConfig.h"
#include "core/globals/DailyResetModel.h"
#include "core/audio/SoundCache.h"
#include "library/AssetManager.h"
#include "library/SoundTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UIConfig.h"
#include "ui/framework/OcclusionFullWinExtend.h"
#include "ui/framework/UIStacker.h"
#include "ui/framework/WindowExtend.h"
#include "ui/widgets/BrUBBParser.h"

#include <memory>

HATCH_REGISTER_COMPONENT(GameInit);

namespace {
// The one loaded clip serves both the game's own sound cache and the UI toolkit's button sound.
void OnClickSoundLoaded(AudioClip* clip) {
    Utility::SoundCache::click = clip;
    UIKit::UIConfig::buttonSound = clip;
}
} // namespace

void GameInit::Awake() {
    if (_inst.get() != nullptr && _inst.get() != this) {
        // The flag keeps Start from repeating the setup should it still run on this copy after
        // Destroy.
        _isDuplicate = true;
        Object::Destroy(gameObject());
        return;
    }
    _inst = this;
    Object::DontDestroyOnLoad(gameObject());
}

void GameInit::Start() {
    if (_isDuplicate) return;
    Application::SetTargetFrameRate(60);
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    Input::SetMultiTouchEnabled(false);

    DailyResetModel::inst().Login();
    ABConfig::Init();

    VorLabs::SoundTool& sound = VorLabs::SoundTool::inst();
    sound.SetMusicMixer(musicMixer.get());
    sound.SetSfxMixer(sfxMixer.get());

    RmtCfgDef::InitDefault();
    HudAdHooks::Install();

    UIKit::UBBParser::inst = std::make_shared<BrUBBParser>();
    // Both hooks are static functions, so they stay callable whatever happens to this component.
    WindowExtend::calleeWindowOpen = Action<>(&UIStacker::OnWindowOpen);
    WindowExtend::calleeWindowClose = Action<>(&UIStacker::OnWindowClose);
    VorLabs::AssetManager::LoadResource<AudioClip>("Sound/button_click", Action<AudioClip*>(&OnClickSoundLoaded), true);

    Utility::SoundCache::Init();
}

void GameInit::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the first instance, hence the
    // comparison.
    if (_inst.get() == this) _inst.reset();
}
