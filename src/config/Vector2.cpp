/*
 * Both vector constructors start from zeroed components and hand the object to the shared field
 * reader.
 */
#include "config/Vector2.h"

#include "config/RecordReader.h"

namespace cfg {

Vector2::Vector2(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
Vector2Int::Vector2Int(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg
