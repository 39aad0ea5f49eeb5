/*
 * Answers cutout questions by calling static methods of the native class ScreenAdaptUtil, and
 * works out the phone maker from the device model text. The two Ask helpers turn a failed native
 * call into a default, so the cutout queries need no error handling of their own.
 */
#include "services/ThirdScreenAdaptUtil.h"

#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace {
// A call that throws counts as "no cutout"; only exceptions derived from std::exception are
// absorbed.
bool AskBool(const char* method) {
    try {
        return NativeBridge::CallStaticBool("ScreenAdaptUtil", method);
    } catch (const std::exception&) {
        return false;
    }
}
int AskInt(const char* method, int fallback) {
    try {
        return NativeBridge::CallStaticInt("ScreenAdaptUtil", method);
    } catch (const std::exception&) {
        return fallback;
    }
}
} // namespace

bool ThirdScreenAdaptUtil::HasCutoutInScreen() { return AskBool("hasNotchInScreenAtDefault"); }
bool ThirdScreenAdaptUtil::HasCutoutInHuaWei() { return AskBool("hasNotchInScreenAtHuawei"); }
int ThirdScreenAdaptUtil::CutoutSizeInHuaWei() { return AskInt("getNotchSizeAtHuawei", 0); }
bool ThirdScreenAdaptUtil::HasCutoutInVivo() { return AskBool("hasNotchInScreenAtVivo"); }
bool ThirdScreenAdaptUtil::HasCutoutInOppo() { return AskBool("hasNotchInScreenAtOppo"); }
bool ThirdScreenAdaptUtil::HasCutoutInXiaomi() { return AskBool("hasNotchInScreenAtXiaomi"); }
// The fallback is 89, not 0, so after a failed call this still gives a height while
// HasCutoutInXiaomi gives false.
int ThirdScreenAdaptUtil::CutoutSizeInXiaomi() { return AskInt("getNotchSizeAtXiaomi", 89); }

ThirdScreenAdaptUtil::ManufacturerType ThirdScreenAdaptUtil::ManufacturerOf(const std::string& deviceModel) {
    if (deviceModel == "n/a") return ManufacturerType::NONE;
    std::string upper = deviceModel;
    // The lambda takes unsigned char because std::toupper is undefined for negative char values,
    // which non-ASCII bytes can be.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    static constexpr std::pair<const char*, ManufacturerType> kOrder[] = {
        {"SAMSUNG", ManufacturerType::SAMSUNG}, {"HUAWEI", ManufacturerType::HUAWEI}, {"VIVO", ManufacturerType::VIVO},
        {"OPPO", ManufacturerType::OPPO},       {"XIAOMI", ManufacturerType::XIAOMI},
    };
    // The name may stand anywhere in the text and the first match in table order wins: "Xiaomi Mi
    // 9" becomes "XIAOMI MI 9" and gives XIAOMI.
    for (const auto& [name, type] : kOrder)
        if (upper.find(name) != std::string::npos) return type;
    return ManufacturerType::NONE;
}

ThirdScreenAdaptUtil::ManufacturerType ThirdScreenAdaptUtil::manufacturer() {
    return ManufacturerOf(DeviceInfo::deviceModel());
}
