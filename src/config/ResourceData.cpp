#include "config/ResourceData.h"

#include "config/RecordReader.h"

namespace cfg {

void ResourceData::ResolveRef(const Tables&) const {}

std::unique_ptr<ResourceData> ResourceData::DeserializeResourceData(const nlohmann::json& node) {
    const auto type = node.find("$type");
    if (type == node.end() || !type->is_string()) {
        auto e = ConfigSerializationError::Because("expected a string");
        e.AddField("$type");
        throw e;
    }
    const auto& name = type->get_ref<const std::string&>();
    if (name == MoneyResourceData::ClassName) return std::make_unique<MoneyResourceData>(node);
    if (name == DiamondResourceData::ClassName) return std::make_unique<DiamondResourceData>(node);
    if (name == AdTicketResourceData::ClassName) return std::make_unique<AdTicketResourceData>(node);
    auto e = ConfigSerializationError::Because("no resource kind named \"" + name + "\"");
    e.AddField("$type");
    throw e;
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
