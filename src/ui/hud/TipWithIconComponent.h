#pragma once
// Floating texts with a money or diamond icon over a world position.
#include "platform/engine/Math.h"

#include <string>
#include <deque>

class TipWithIconComponent {
public:
    enum class Icon { Money, Diamond };
    struct Shown {
        Icon icon;
        Vector3 worldPosition;
        std::string text;
        bool isRandomJump;
    };

    static void ShowMoneyTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump);
    static void ShowDiamondTip(const Vector3& worldPosition, const std::string& text, bool isRandomJump);
    // The latest tips, oldest first (a few are kept: spawners show one for every egg).
    static constexpr std::size_t Kept = 16;
    static const std::deque<Shown>& shown() { return _shown; }

private:
    static void Keep(Shown tip);
    static inline std::deque<Shown> _shown;
};
