#pragma once
// Toolkit-wide settings: the default button sound, registered fonts and the rich-text parser.
#include "platform/engine/Math.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class AudioClip;
class Object;

namespace UIKit {

struct UIConfig {
    // Played by buttons when they are clicked (none: silent).
    static inline AudioClip* buttonSound = nullptr;
    static inline std::string defaultFont;
    // The background colour of the camera that draws the UI stage.
    static inline Vector4 stageCameraBackground{0.f, 0.f, 0.f, 1.f};
    // Stage pixels a finger moves before a scroll pane takes the touch as a drag (and no tap).
    static inline float touchScrollSensitivity = 20.f;
    // Stage pixels a finger may slide between press and release and still click.
    static inline float clickDragSensitivity = 50.f;
};

class FontManager {
public:
    // Registers a loaded font asset (any engine object) under a name; a second registration replaces it.
    static void RegisterFont(Object* font, const std::string& name);
    static Object* GetFont(std::string_view name);
    static bool HasFont(std::string_view name);
    static void Clear();
};

// Turns [tag]...[/tag] markup into the toolkit's text; tags without a handler pass through.
class UBBParser {
public:
    using TagHandler = std::function<std::string(std::string_view tagName, bool end, std::string_view attr)>;
    virtual ~UBBParser() = default;

    // The parser the toolkit uses for rich text.
    static inline std::shared_ptr<UBBParser> inst;

    std::string Parse(std::string_view text) const;

protected:
    std::map<std::string, TagHandler, std::less<>> handlers;
};

} // namespace UIKit
