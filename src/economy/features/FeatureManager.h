#pragma once
// The feature flags: each feature starts locked and is unlocked by play; the flags are saved under
// "FeatureManager" and announced with ON_FEATURE_UNLOCKED / ON_FEATURE_LOCKED. Main thread only.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/features/FeatureEnum.h"
#include "library/SingletonBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameLogic {

class FeatureManager : public VorLabs::SingletonBase<FeatureManager>, public ISaveable {
public:
    static constexpr const char* SaveKey = "FeatureManager";

    class SaveData : public SaveRecord<SaveData> {
    public:
        std::map<FeatureEnum, bool> featureUnlocked;
        template <class V> void Fields(V& v) { v("featureUnlocked", featureUnlocked); }
        void Clear() override {
            SaveRecord::Clear();
            featureUnlocked.clear();
        }
    };

    ~FeatureManager() override;

    bool IsFeatureUnlocked(FeatureEnum feature) const;
    void UnlockFeature(FeatureEnum feature);
    void LockFeature(FeatureEnum feature);
    void UnlockFeatureCommand(const std::vector<std::string>& args);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<FeatureManager>;
    FeatureManager();

    std::map<FeatureEnum, bool> _featureUnlocked;
    bool _isDirty = false;
};

} // namespace GameLogic
