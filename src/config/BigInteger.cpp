/*
 * Builds the record by handing itself and the JSON node to detail::ReadFields.
 */
#include "config/BigInteger.h"

#include "config/RecordReader.h"

namespace cfg {

BigInteger::BigInteger(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg
