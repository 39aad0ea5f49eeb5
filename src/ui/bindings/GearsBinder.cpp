/*
 * Passes the package's classes to SetExtension, UITemplateEffectWrapper among them.
 */
#include "ui/bindings/GearsBinder.h"

namespace UI::Gears {

void GearsBinder::BindAll() {
    ForEach([]<class T>(std::type_identity<T>) { SetExtension<T>(); });
}

} // namespace UI::Gears
