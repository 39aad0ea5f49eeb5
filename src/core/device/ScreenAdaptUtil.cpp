/*
 * Finds the phone maker in the device model text, puts cut-out questions to that maker's helper
 * method, and fits the UI root view beside a cut-out. The fitting half works from the size handed
 * to AdaptCutoutScreen, not from CutoutSize. That size stays in _cutoutSize, from which
 * OnScreenSizeChange recomputes the view at each resize.
 */
#include "core/device/ScreenAdaptUtil.h"

#include "core/startup/UiToolkitBridge.h"
#include "library/DeviceInfo.h"
#include "library/NativeBridge.h"
#include "platform/engine/Screen.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <string>

namespace {

constexpr const char* kHelper = "ScreenAdaptUtil";

bool AskBool(const char* method) {
    try {
        return NativeBridge::CallStaticBool(kHelper, method);
    } catch (const std::exception&) {
        return false;
    }
}

int AskInt(const char* method, int fallback) {
    try {
        return NativeBridge::CallStaticInt(kHelper, method);
    } catch (const std::exception&) {
        return fallback;
    }
}

} // namespace

ScreenAdaptUtil::ManufacturerType ScreenAdaptUtil::manufacturer() {
    std::string model = DeviceInfo::deviceModel();
    if (model == "n/a") return ManufacturerType::NONE;
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : model) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const std::pair<const char*, ManufacturerType> kMakers[] = {
        {"SAMSUNG", ManufacturerType::SAMSUNG}, {"HUAWEI", ManufacturerType::HUAWEI}, {"VIVO", ManufacturerType::VIVO},
        {"OPPO", ManufacturerType::OPPO},       {"XIAOMI", ManufacturerType::XIAOMI},
    };
    // A maker's name may stand anywhere in the upper-cased text, so "vivo 1" gives VIVO. A model
    // that names none of the five gives NONE, and with it no cut-out.
    for (const auto& [name, type] : kMakers)
        if (model.find(name) != std::string::npos) return type;
    return ManufacturerType::NONE;
}

bool ScreenAdaptUtil::HasCutoutInScreen() {
    switch (manufacturer()) {
    case ManufacturerType::HUAWEI: return AskBool("hasNotchInScreenAtHuawei");
    case ManufacturerType::XIAOMI: return AskBool("hasNotchInScreenAtXiaomi");
    case ManufacturerType::OPPO: return AskBool("hasNotchInScreenAtOppo");
    case ManufacturerType::VIVO: return AskBool("hasNotchInScreenAtVivo");
    default: return false;
    }
}

// Answers independently of HasCutoutInScreen: an OPPO model gives 80 with or without a cut-out.
int ScreenAdaptUtil::CutoutSize() {
    switch (manufacturer()) {
    case ManufacturerType::HUAWEI: return AskInt("getNotchSizeAtHuawei", 0);
    case ManufacturerType::XIAOMI: return AskInt("getNotchSizeAtXiaomi", 89);
    case ManufacturerType::OPPO: return 80;
    case ManufacturerType::VIVO: return 32;
    default: return 0;
    }
}

void ScreenAdaptUtil::AdaptCutoutScreen(int size) {
    _cutoutSize = size;
    OnScreenSizeChange();
    // Once is enough: a second call must not apply the change twice per resize.
    UiToolkitBridge::onStageResized -= &ScreenAdaptUtil::OnScreenSizeChange;
    UiToolkitBridge::onStageResized += &ScreenAdaptUtil::OnScreenSizeChange;
}

void ScreenAdaptUtil::OnScreenSizeChange() {
    const float s = UiToolkitBridge::contentScaleFactor;
    UiToolkitBridge::RootView& root = UiToolkitBridge::root;
    // Width and height are in UI units, rounded up so that the scaled view is not short of the
    // edge, while x stays in pixels. With a 2340 x 1080 screen, a cut-out of 80 and a scale of 2,
    // the view is 1130 x 540 at x = 80.
    root.width = static_cast<int>(std::ceil(static_cast<float>(Screen::width() - _cutoutSize) / s));
    root.height = static_cast<int>(std::ceil(static_cast<float>(Screen::height()) / s));
    root.x = static_cast<float>(_cutoutSize);
    root.scaleX = s;
    root.scaleY = s;
}

void ScreenAdaptUtil::AdaptWidthAspect() {
    // Integer division drops the fraction, which leaves the test against 2 exact: 2340 / 1080
    // gives 2 and matches, 1920 / 1080 gives 1. The height must not be zero.
    if (Screen::width() / Screen::height() >= 2)
        UiToolkitBridge::screenMatchMode = UiToolkitBridge::ScreenMatchMode::MatchWidth;
}
