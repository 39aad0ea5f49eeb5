#pragma once
// Floating "+amount" texts with a money or diamond icon that pop up at a world point, jump a little
// and vanish. One shared world-space panel facing the camera draws them; tips are pooled.
#include "platform/engine/Math.h"
#include "platform/engine/MonoBehaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace UI::Game {
class UIcomTipWithIcon;
}
namespace UIKit {
class GComponent;
}

class TipWithIconComponent {
public:
    static constexpr const char* WORLD_PANEL_NAME = "TipWithIconWorldPanel";
    static constexpr const char* MONEY_ICON_URL = "ui://66llt7zdto74t2wkc";
    static constexpr const char* DIAMOND_ICON_URL = "ui://66llt7zdr6ynt2wq8";
    static constexpr int WORLD_PANEL_LAYER = 15;
    static constexpr int POOL_CAPACITY = 8;
    static constexpr int POOL_MAX_SIZE = 32;
    static inline const Vector3 WORLD_PANEL_SCALE{0.01f, 0.01f, 0.01f};
    static inline const Vector3 RECYCLE_POSITION{0.f, -100000.f, 0.f};

    // The shared panel's scene component: holds the tips' container and faces the camera after
    // every frame's updates.
    class WorldPanelBillboard : public MonoBehaviour {
    public:
        ~WorldPanelBillboard() override;
        UIKit::GComponent* container() const { return _container.get(); }
        void Sync();
        void LateUpdate() override;
        void OnDestroy() override;

    private:
        friend class TipWithIconComponent;
        std::unique_ptr<UIKit::GComponent> _container;
    };

    enum class Icon { Money, Diamond };
    // A tip as it was asked for (shown or not), for the game's log of earnings.
    struct Shown {
        Icon icon;
        Vector3 worldPosition;
        std::string text;
        bool isRandomJump;
    };

    static void ShowMoneyTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump);
    static void ShowDiamondTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump);
    static void ShowTip(const Vector3& worldPosition, const std::string& text, const std::string& iconUrl,
                        bool isRandomJump);
    static bool IsInCameraView(const Vector3& worldPosition);
    static WorldPanelBillboard* EnsureWorldPanel();
    static Vector3 WorldToPanelPosition(const WorldPanelBillboard* worldPanel, const Vector3& worldPosition);

    void ShowLocalTip(const Vector3& position, const std::string& text, const std::string& iconUrl, bool isRandomJump);
    void Recycle();

    UI::Game::UIcomTipWithIcon* tip() const { return _tip; }
    bool isInPool() const { return _isInPool; }

    // The latest tips asked for, oldest first (a few are kept: spawners show one for every egg).
    static constexpr std::size_t Kept = 16;
    static const std::deque<Shown>& shown() { return _shown; }
    // Tips resting in the pool, and tips playing now.
    static int pooledCount();
    static int playingCount();
    static std::vector<TipWithIconComponent*> playing();
    static WorldPanelBillboard* worldPanel() { return _worldPanel; }
    // Forgets the panel and every tip (a new scene world, tests).
    static void ResetForTests();

private:
    static void Keep(Shown tip);
    static TipWithIconComponent* Get(WorldPanelBillboard* panel);
    static void Release(TipWithIconComponent* tip);
    static void FlushDestroyed();
    static void OnPanelGone();

    UI::Game::UIcomTipWithIcon* _tip = nullptr;
    bool _isInPool = false;
    Vector2 _randomDistance{50.f, 150.f};

    static inline std::deque<Shown> _shown;
    static inline WorldPanelBillboard* _worldPanel = nullptr;
    static inline std::vector<std::unique_ptr<TipWithIconComponent>> _tips;
    static inline std::vector<TipWithIconComponent*> _pool;
    static inline std::vector<TipWithIconComponent*> _toDestroy;
};
