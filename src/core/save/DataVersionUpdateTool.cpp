/*
 * Brings stored data up to date by running the steps numbered above the one saved in the
 * preferences. The list must be in ascending order: OnFirstLogin takes the last entry as the
 * newest, and DoDataUpdate skips a lower number that follows a higher one.
 */
#include "core/save/DataVersionUpdateTool.h"

#include "platform/engine/PlayerPrefs.h"

DataVersionUpdateTool& DataVersionUpdateTool::inst() {
    static DataVersionUpdateTool tool;
    return tool;
}

void DataVersionUpdateTool::OnFirstLogin() {
    const int number = _lstUpdateStructs.empty() ? DefaultNumber : _lstUpdateStructs.back()._number;
    PlayerPrefs::SetInt(PrefsKey, number);
}

void DataVersionUpdateTool::DoDataUpdate() {
    if (!PlayerPrefs::HasKey(PrefsKey)) PlayerPrefs::SetInt(PrefsKey, DefaultNumber);
    int v = PlayerPrefs::GetInt(PrefsKey, DefaultNumber);
    // A copy: a step may add steps for next time.
    const std::vector<UpdateStruct> steps = _lstUpdateStructs;
    for (const UpdateStruct& step : steps) {
        // With 2 stored and steps 1, 2 and 3, only step 3 runs.
        if (step._number <= v) continue;
        step._func.SafeInvoke();
        v = step._number;
        PlayerPrefs::SetInt(PrefsKey, v);
    }
}
