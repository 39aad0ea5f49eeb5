#pragma once
// Commands by name, so design data can drive code: a task row names a command and one argument
// text, split at "," and "，" into the handler's arguments.
//
//   CommandManager::inst().RegisterCommand("EggShop.SetEgg", [this](const std::vector<std::string>& args) { ... });
//   CommandManager::inst().ExecuteCommand("EggShop.SetEgg", "3,1");
#include "library/SingletonBase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CommandManager : public VorLabs::SingletonBase<CommandManager> {
    friend class VorLabs::SingletonBase<CommandManager>;

public:
    using Command = std::function<void(const std::vector<std::string>&)>;

    // Throws ArgumentException when the name is taken: a registration never replaces another.
    void RegisterCommand(const std::string& commandName, Command command);
    // A name that is not registered is ignored.
    void UnregisterCommand(const std::string& commandName);
    // Unknown names only warn; what the handler throws reaches the caller.
    void ExecuteCommand(const std::string& commandName, const std::string& expression);

    // The expression's arguments: split at every separator, empty pieces dropped, nothing trimmed.
    static std::vector<std::string> SplitArguments(const std::string& expression);

private:
    CommandManager() = default;

    static inline const std::string _commandSeparator[2] = {",", "\xEF\xBC\x8C"};

    // Names compare exactly (case-sensitive).
    std::map<std::string, Command> _dictCommands;
};
