#pragma once
// A placement that game code names by its code: loads its groups in order and shows through the
// first group that has a loaded unit and is out of its cool-down.
#include "ads/core/AdCfg.h"
#include "ads/core/INative.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Ad {

class ADGroup;

class ADSceneBase {
public:
    virtual ~ADSceneBase() = default;

    // Registry. BuildScenes throws std::invalid_argument on a repeated code, keeping what came before.
    static void BuildScenes(const std::vector<AdSceneInfo>& records);
    static std::unique_ptr<ADSceneBase> GenScene(const AdSceneInfo& info);
    static ADSceneBase* FetchScene(const std::string& code);
    static void ClearAllScenes();

    void Init(const AdSceneInfo& info) { _info = info; }
    void Destroy();
    void Load();
    void LoadGroup(std::string& result);
    ADGroup* FetchSuitGroup() const;
    void Show();
    // Hands the first suitable group's native ad to the callback, or none; nothing is stored and
    // no cool-down or counter moves.
    void ShowNative(const std::function<void(std::shared_ptr<INativeWrapper>)>& calleeShowNative) const;
    void OnGroupClose(bool canVideoReward);
    virtual void OnShow(const std::string& groupName);

    std::string name() const { return _info ? _info->code : std::string(); }
    bool ignorePurchase() const { return !_info || _info->ignorePurchase == 1; }
    bool isAvaiable() const { return FetchSuitGroup() != nullptr; }
    const std::optional<AdSceneInfo>& info() const { return _info; }

    std::function<void()> calleeClose;
    std::function<void(bool)> calleeVideoClose;

private:
    std::optional<AdSceneInfo> _info;
    static inline std::map<std::string, std::unique_ptr<ADSceneBase>> _dictScene;
};

} // namespace Ad
