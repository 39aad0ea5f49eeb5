#pragma once
// Native ads as the layer declares them. No network of this game serves one: the AdMob adapter's
// native unit is a placeholder that is never built, so every native lookup finds none.
#include "ads/core/AdCfg.h"

#include <any>
#include <memory>
#include <string>

class GameObject;
class Transform;

namespace Ad {

enum class NATIVE_STYLE { NONE = 0, NORMAL = 1, SMALL = 2 };

// One native ad ready to be drawn.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
    virtual AD_CHANNEL GetAdChannel() const = 0;
    virtual void Show(int x, int y, int w, int h, NATIVE_STYLE style) = 0;
    // The network's own native object, when it is a T; none otherwise.
    template <class T> T* Cvt2Native() {
        std::any raw = RawNative();
        T** p = std::any_cast<T*>(&raw);
        return p ? *p : nullptr;
    }

protected:
    virtual std::any RawNative() { return {}; }
};

// A unit whose ad is native.
class INativeUnit {
public:
    virtual ~INativeUnit() = default;
    virtual std::shared_ptr<INativeWrapper> PopAsWrapper() = 0;
};

// A host's holder of a native banner's views.
class IFBNativeBannerHolder {
public:
    virtual ~IFBNativeBannerHolder() = default;
    virtual GameObject* gameObject4Banner() const = 0;
    virtual Transform* rectIcon() const = 0;
    virtual Transform* rectButton() const = 0;
    virtual Transform* adChoices() const = 0;
    virtual void SetAdContent(const std::string& uniqueId, const std::string& title, const std::string& sponsored,
                              const std::string& btnText) = 0;
    virtual void Close(const std::string& uniqueId) = 0;
};

} // namespace Ad
