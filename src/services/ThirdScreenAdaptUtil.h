/*
 * Pairs a cutout check with a cutout size for each maker; some answers come from native calls,
 * others are constants fixed here.
 */
#pragma once
// The display facts of the maker's native screen class ("ScreenAdaptUtil").
#include <cstdint>
#include <string>

class ThirdScreenAdaptUtil {
public:
    enum class ManufacturerType : std::int32_t { NONE = 0, HUAWEI = 1, XIAOMI = 2, OPPO = 3, VIVO = 4, SAMSUNG = 5, APPLE = 6 };
    static constexpr int StandDpi = 160;

    static bool HasCutoutInScreen();
    // Either 60 or 0, so a failed native check also gives 0.
    static int CutoutSize() { return HasCutoutInScreen() ? 60 : 0; }
    static bool HasCutoutInHuaWei();
    static int CutoutSizeInHuaWei();
    static bool HasCutoutInVivo();
    // Constant whatever HasCutoutInVivo says, so the size alone does not prove a cutout.
    static int CutoutSizeInVivo() { return 32; }
    static bool HasCutoutInOppo();
    static int CutoutSizeInOppo() { return 80; }
    static bool HasCutoutInXiaomi();
    static int CutoutSizeInXiaomi();
    static ManufacturerType ManufacturerOf(const std::string& deviceModel);
    static ManufacturerType manufacturer();
    static bool IsPad() { return false; }
    static bool IsAS() { return false; }
    static bool hasBangs() { return false; }
};
