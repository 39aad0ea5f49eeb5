#pragma once
// A small valid set of the sixteen tables, kept in memory, and loaders over it.
#include "config/Tables.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace cfgtest {

// Table file name -> JSON text.
using Texts = std::map<std::string, std::string>;

// One or more rows in every table; every condition kind appears once in "tbtask".
Texts ValidTexts();

// The sixteen file names in load order.
const std::vector<std::string>& FileNames();

// Parses the texts; a name without a text throws.
cfg::Tables::Loader MemoryLoader(Texts texts);

} // namespace cfgtest
