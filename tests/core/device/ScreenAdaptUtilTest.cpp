// Cut-outs by maker, the root view around one, game paths and the feedback mail.
#include "MediaTestSupport.h"

#include "core/device/EmailTool.h"
#include "core/device/GamePath.h"
#include "core/device/ScreenAdaptUtil.h"

namespace {

using Maker = ScreenAdaptUtil::ManufacturerType;

TEST_F(MediaTest, MakersAndTheirCutoutFallbacksWhenTheHelperFails) {
    struct Row {
        const char* model;
        Maker maker;
        int size;
    };
    // The Linux default: the native helper is not there, so every call of it fails.
    const Row rows[] = {
        {"n/a", Maker::NONE, 0},
        {"samsung SM-G973F", Maker::SAMSUNG, 0},
        {"Samsung with HUAWEI parts", Maker::SAMSUNG, 0},
        {"HUAWEI ELE-L29", Maker::HUAWEI, 0},
        {"Xiaomi Mi 9", Maker::XIAOMI, 89},
        {"OPPO CPH1907", Maker::OPPO, 80},
        {"vivo 1906", Maker::VIVO, 32},
        {"VIVO OPPO", Maker::VIVO, 32},
        {"Pixel 7", Maker::NONE, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.model);
        DeviceInfo::SetDeviceModel(row.model);
        EXPECT_EQ(ScreenAdaptUtil::manufacturer(), row.maker);
        EXPECT_FALSE(ScreenAdaptUtil::HasCutoutInScreen());
        EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), row.size);
    }
    EXPECT_EQ(NativeBridge::CallCount("ScreenAdaptUtil", "hasNotchInScreenAtHuawei"), 1);
    EXPECT_EQ(NativeBridge::CallCount("ScreenAdaptUtil", "hasNotchInScreenAtVivo"), 2);
    EXPECT_EQ(NativeBridge::CallCount("ScreenAdaptUtil", "getNotchSizeAtXiaomi"), 1);
    EXPECT_FALSE(ScreenAdaptUtil::IsPad());
    EXPECT_FALSE(ScreenAdaptUtil::IsAS());
    EXPECT_EQ(ScreenAdaptUtil::StandDpi(), 160);
}

TEST_F(MediaTest, SamsungNeverAsksTheHelper) {
    DeviceInfo::SetDeviceModel("SAMSUNG Galaxy");
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtHuawei", true);
    EXPECT_FALSE(ScreenAdaptUtil::HasCutoutInScreen());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), 0);
    for (const char* method : {"hasNotchInScreenAtHuawei", "hasNotchInScreenAtXiaomi", "hasNotchInScreenAtOppo",
                               "hasNotchInScreenAtVivo", "getNotchSizeAtHuawei", "getNotchSizeAtXiaomi"})
        EXPECT_EQ(NativeBridge::CallCount("ScreenAdaptUtil", method), 0) << method;
}

TEST_F(MediaTest, TheHelperAnswersWhenItIsThere) {
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtHuawei", true);
    NativeBridge::SetAnswer("ScreenAdaptUtil", "getNotchSizeAtHuawei", std::int32_t{104});
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtXiaomi", true);
    NativeBridge::SetAnswer("ScreenAdaptUtil", "getNotchSizeAtXiaomi", std::int32_t{120});
    NativeBridge::SetAnswer("ScreenAdaptUtil", "hasNotchInScreenAtOppo", true);
    DeviceInfo::SetDeviceModel("HUAWEI P30");
    EXPECT_TRUE(ScreenAdaptUtil::HasCutoutInScreen());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), 104);
    DeviceInfo::SetDeviceModel("Redmi by XIAOMI");
    EXPECT_TRUE(ScreenAdaptUtil::HasCutoutInScreen());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), 120);
    DeviceInfo::SetDeviceModel("OPPO A5");
    EXPECT_TRUE(ScreenAdaptUtil::HasCutoutInScreen());
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), 80);
}

TEST_F(MediaTest, TheRootViewStepsAsideForTheCutoutAfterEveryResize) {
    Screen::SetResolution(1080, 1920);
    UiToolkitBridge::contentScaleFactor = 2.f;
    ScreenAdaptUtil::AdaptCutoutScreen(81);
    ScreenAdaptUtil::AdaptCutoutScreen(81); // still one subscription
    const auto& root = UiToolkitBridge::root;
    EXPECT_EQ(ScreenAdaptUtil::cutoutSize(), 81);
    EXPECT_EQ(root.width, 500); // ceil(999 / 2)
    EXPECT_EQ(root.height, 960);
    EXPECT_FLOAT_EQ(root.x, 81.f);
    EXPECT_FLOAT_EQ(root.scaleX, 2.f);
    EXPECT_FLOAT_EQ(root.scaleY, 2.f);

    Screen::SetResolution(1440, 3001);
    UiToolkitBridge::contentScaleFactor = 3.f;
    EXPECT_EQ(UiToolkitBridge::onStageResized.Count(), 1u);
    UiToolkitBridge::onStageResized.Invoke();
    EXPECT_EQ(root.width, 453); // ceil(1359 / 3)
    EXPECT_EQ(root.height, 1001);
    EXPECT_FLOAT_EQ(root.scaleX, 3.f);
}

TEST_F(MediaTest, OnlyAScreenTwiceAsWideAsHighMatchesTheWidth) {
    Screen::SetResolution(2000, 1080);
    ScreenAdaptUtil::AdaptWidthAspect();
    EXPECT_EQ(UiToolkitBridge::screenMatchMode, UiToolkitBridge::ScreenMatchMode::MatchWidthOrHeight);
    Screen::SetResolution(2400, 1080);
    ScreenAdaptUtil::AdaptWidthAspect();
    EXPECT_EQ(UiToolkitBridge::screenMatchMode, UiToolkitBridge::ScreenMatchMode::MatchWidth);
}

TEST_F(MediaTest, EscapeURLWritesBlanksAsPercent20) {
    struct Row {
        const char* text;
        const char* escaped;
    };
    for (const Row row : {Row{"a b", "a%20b"}, Row{"a+b", "a%2Bb"}, Row{"Olá, mundo!", "Ol%C3%A1%2C%20mundo%21"},
                          Row{"x=1&y=2\n", "x%3D1%26y%3D2%0A"}, Row{"safe-_.~09AZaz", "safe-_.~09AZaz"}, Row{"", ""}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(EmailTool::EscapeURL(row.text), row.escaped);
    }
}

TEST_F(MediaTest, TheFeedbackMailCarriesTheDeviceDetails) {
    DeviceInfo::SetDeviceModel("Pixel 7");
    DeviceInfo::SetDeviceType(DeviceType::Handheld);
    DeviceInfo::SetOperatingSystem("Android OS 14");
    DeviceInfo::SetDeviceUniqueIdentifier("abc123");
    DeviceInfo::SetSystemLanguage(SystemLanguage::Portuguese);
    Screen::SetResolution(1080, 2400);
    const std::string v = Application::version();
    EXPECT_EQ(EmailTool::EmailSubject(), Application::productName() + " V" + v + " Pixel 7");
    EXPECT_EQ(EmailTool::EmailBody(), "\nApp version=" + v +
                                          "\nDevice type=Handheld\nDevice model=Pixel 7\nDevice os=Android OS 14"
                                          "\nDevice id=abc123\nScreen=1080*2400\nLauguage=Portuguese\n");

    EmailTool::SendEmailCross("help@example.com", "Hi there", "Line 1\nLine 2");
    ASSERT_EQ(DeviceInfo::openedURLs().size(), 1u);
    EXPECT_EQ(DeviceInfo::openedURLs()[0], "mailto:help@example.com?subject=Hi%20there&body=Line%201%0ALine%202");
}

TEST_F(MediaTest, GamePaths) {
    GamePath::Init(true);
    EXPECT_EQ(GamePath::Assets(), "Assets/Resources/");
    EXPECT_EQ(GamePath::Fx(), "Assets/Resources/Prefabs/fx/");
    GamePath::Init(false);
    EXPECT_EQ(GamePath::Assets(), "assets/resources/");
    EXPECT_EQ(GamePath::Prefabs(), "assets/resources/Prefabs/");
    EXPECT_EQ(GamePath::Xml(), "assets/resources/bundle/xmls/");
    EXPECT_EQ(GamePath::PathData(), "assets/resources/bundle/pathdata/");
    EXPECT_EQ(GamePath::Release(), Application::streamingAssetsPath());
    EXPECT_EQ(GamePath::UI(), "Ui/");
    EXPECT_EQ(GamePath::GetUiResUrl("Game", "btnOk"), "ui://Game/btnOk");
    EXPECT_EQ(GamePath::GetUiExternalUrl("Icons/egg", "gold"), "Icons/egg#gold");
    EXPECT_EQ(GamePath::API_ROOT_URL, "undefine");
}

} // namespace
