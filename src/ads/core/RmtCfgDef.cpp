/*
 * Fills the defaults from the bundled text asset once; a missing asset leaves an empty entry and
 * is not retried.
 */
#include "ads/core/RmtCfgDef.h"

#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

void RmtCfgDef::InitDefault() {
    if (_hasInit) return;
    _hasInit = true;
    const TextAsset* cfg = Resources::Load<TextAsset>("cfg/AdCfg");
    if (cfg == nullptr) Debug::LogError("RmtCfgDef: the ad configuration \"cfg/AdCfg\" is missing");
    _defaults[AD_CFG] = cfg != nullptr ? cfg->text() : std::string();
}
