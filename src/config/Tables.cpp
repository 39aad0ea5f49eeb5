/*
 * Builds the registry of design tables from one of two sources and then lets each table resolve
 * its references. Both constructors follow the same path: the sixteen members are built first, and
 * ResolveRef runs in the body, when no table is still missing.
 */
#include "config/Tables.h"

namespace cfg {

// A parsed root is a temporary that lives only until its member is built, so a table must not keep
// a reference into it.
Tables::Tables(const Loader& loader)
    : _tbInsertAdTurntable(loader(cfg::TbInsertAdTurntable::FileName)), _tbEgg(loader(cfg::TbEgg::FileName)),
      _tbEggShop(loader(cfg::TbEggShop::FileName)), _tbEggSpawner(loader(cfg::TbEggSpawner::FileName)),
      _tbEggSpawnerLevelStarMap(loader(cfg::TbEggSpawnerLevelStarMap::FileName)),
      _tbRoad(loader(cfg::Homeland::TbRoad::FileName)), _tbFarm(loader(cfg::Homeland::TbFarm::FileName)),
      _tbFarmer(loader(cfg::Homeland::TbFarmer::FileName)),
      _tbBuilding(loader(cfg::Homeland::TbBuilding::FileName)),
      _tbShopAdditionReward(loader(cfg::Homeland::TbShopAdditionReward::FileName)),
      _tbProductionLine(loader(cfg::TbProductionLine::FileName)), _tbStage(loader(cfg::TbStage::FileName)),
      _tbTask(loader(cfg::TbTask::FileName)), _tbAchievement(loader(cfg::TbAchievement::FileName)),
      _tbDailyTask(loader(cfg::TbDailyTask::FileName)), _tbVehicle(loader(cfg::TbVehicle::FileName)) {
    ResolveRef();
}

// The reader is passed on unchanged; each table adds its own FileName, so no name appears here.
Tables::Tables(const RowReader& reader)
    : _tbInsertAdTurntable(reader), _tbEgg(reader), _tbEggShop(reader), _tbEggSpawner(reader),
      _tbEggSpawnerLevelStarMap(reader), _tbRoad(reader), _tbFarm(reader), _tbFarmer(reader), _tbBuilding(reader),
      _tbShopAdditionReward(reader), _tbProductionLine(reader), _tbStage(reader), _tbTask(reader),
      _tbAchievement(reader), _tbDailyTask(reader), _tbVehicle(reader) {
    ResolveRef();
}

// A table added to the class needs a line here too, since nothing else in the registry calls its
// ResolveRef.
void Tables::ResolveRef() const {
    _tbInsertAdTurntable.ResolveRef(*this);
    _tbEgg.ResolveRef(*this);
    _tbEggShop.ResolveRef(*this);
    _tbEggSpawner.ResolveRef(*this);
    _tbEggSpawnerLevelStarMap.ResolveRef(*this);
    _tbRoad.ResolveRef(*this);
    _tbFarm.ResolveRef(*this);
    _tbFarmer.ResolveRef(*this);
    _tbBuilding.ResolveRef(*this);
    _tbShopAdditionReward.ResolveRef(*this);
    _tbProductionLine.ResolveRef(*this);
    _tbStage.ResolveRef(*this);
    _tbTask.ResolveRef(*this);
    _tbAchievement.ResolveRef(*this);
    _tbDailyTask.ResolveRef(*this);
    _tbVehicle.ResolveRef(*this);
}

} // namespace cfg
