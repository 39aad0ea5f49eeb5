/*
 * Passes the package's classes to SetExtension, starting with UIBannerPlaceHolder.
 */
#include "ui/bindings/PreloadBinder.h"

namespace UI::Preload {

void PreloadBinder::BindAll() {
    ForEach([]<class T>(std::type_identity<T>) { SetExtension<T>(); });
}

} // namespace UI::Preload
