/*
 * Maps a global point into the loader, then into the texture's region, and tests the pixel found
 * there.
 */
#include "ui/widgets/LoaderBaseHitTest.h"

#include "platform/ui/GObject.h"
#include "platform/ui/Window.h"

#include <cmath>

bool LoaderBaseHitTest::HitTest(const UIKit::GLoader* loader, const Vector2& posGlobal) {
    if (loader == nullptr || !loader->visible || loader->texture == nullptr) return false;
    const Vector2 local = loader->GlobalToLocal(posGlobal);
    if (!loader->contentRect().Contains(local.x, local.y)) return false;
    const UIKit::NTexture& texture = *loader->texture;
    const Rect& region = texture.region();
    const Vector2 inTexture = local + Vector2(region.x, region.y);
    if (!region.Contains(inTexture.x, inTexture.y)) return false;
    // The row is counted from the opposite edge: at height 256, y 56 reads row 200.
    const UIKit::Color pixel = texture.GetPixel(static_cast<int>(inTexture.x),
                                                static_cast<int>(static_cast<float>(texture.height()) - inTexture.y));
    // Colour and alpha are summed, so only a pixel with all four channels practically zero misses.
    return pixel.x * pixel.x + pixel.y * pixel.y + pixel.z * pixel.z + pixel.w * pixel.w >= 1e-10f;
}
