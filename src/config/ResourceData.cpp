/*
 * Chooses the resource class by its exact "$type" name and builds it from the same node, whose
 * "count" is then read by the rule of that class's Count.
 */
#include "config/ResourceData.h"

#include "config/RecordReader.h"

namespace cfg {

void ResourceData::ResolveRef(const Tables&) const {}

std::unique_ptr<ResourceData> ResourceData::DeserializeResourceData(const nlohmann::json& node) {
    const std::string& name = detail::ReadTypeName(node);
    if (name == MoneyResourceData::ClassName) return std::make_unique<MoneyResourceData>(node);
    if (name == DiamondResourceData::ClassName) return std::make_unique<DiamondResourceData>(node);
    if (name == AdTicketResourceData::ClassName) return std::make_unique<AdTicketResourceData>(node);
    // Does not return, so no path leaves without a resource. A new kind needs a test above and a
    // matching case in ExternalTypeUtil::NewResourceData.
    detail::FailUnknownType("resource kind", name);
}

MoneyResourceData::MoneyResourceData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
DiamondResourceData::DiamondResourceData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}
AdTicketResourceData::AdTicketResourceData(const nlohmann::json& node) {
    detail::ReadFields(*this, node);
}

} // namespace cfg
