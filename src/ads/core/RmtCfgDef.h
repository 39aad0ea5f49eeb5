#pragma once
// The remote-configuration defaults: one entry "Ad_Cfg_V1" holding the built-in ad configuration.
#include <map>
#include <string>

class RmtCfgDef {
public:
    RmtCfgDef() = delete;
    static constexpr const char* AD_CFG = "Ad_Cfg_V1";
    // Once per process; later calls do nothing.
    static void InitDefault();
    static bool hasInit() { return _hasInit; }
    static const std::map<std::string, std::string>& defaults() { return _defaults; }

private:
    static inline bool _hasInit = false;
    static inline std::map<std::string, std::string> _defaults;
};
