/*
 * Holds a line's id and its list of benches, filled from JSON through the Fields lists. Reading a
 * line reads its benches in turn, so a failure in one bench fails the line.
 */
#pragma once
// A production line and the build costs of its workbenches, in bench order.
#include "config/ConfigRecord.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cfg {

class WorkbenchData final : public Record<WorkbenchData> {
public:
    static constexpr std::string_view ClassName = "WorkbenchData";

    ::BigInteger BuildCost;

    WorkbenchData() = default;
    explicit WorkbenchData(const nlohmann::json& node);
    static WorkbenchData DeserializeWorkbenchData(const nlohmann::json& node) { return WorkbenchData(node); }

    // The cost comes from "build_cost" as an object holding text, such as {"value": "1500"}, and
    // not as a bare JSON number.
    static constexpr auto Fields() { return std::tuple{Field("BuildCost", &WorkbenchData::BuildCost)}; }
};

class ProductionLineData final : public Record<ProductionLineData> {
public:
    static constexpr std::string_view ClassName = "ProductionLineData";

    int Id = 0;
    // The array under "lst_workbench_data" must exist but may be empty, which gives a line without
    // benches.
    std::vector<WorkbenchData> LstWorkbenchData;

    ProductionLineData() = default;
    explicit ProductionLineData(const nlohmann::json& node);
    static ProductionLineData DeserializeProductionLineData(const nlohmann::json& node) {
        return ProductionLineData(node);
    }

    static constexpr auto Fields() {
        return std::tuple{Field("Id", &ProductionLineData::Id),
                          Field("LstWorkbenchData", &ProductionLineData::LstWorkbenchData)};
    }
};

} // namespace cfg
