/*
 * Keeps a table of named handlers and runs one with its argument text cut into pieces.
 * ExecuteCommand logs the call, looks the name up, and passes the result of SplitArguments to the
 * handler.
 */
#include "core/runtime/CommandManager.h"

#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

void CommandManager::RegisterCommand(const std::string& commandName, Command command) {
    // Checked first because emplace would silently keep the old handler and drop the new one.
    if (_dictCommands.count(commandName))
        throw ArgumentException("An item with the same key has already been added. Key: " + commandName);
    _dictCommands.emplace(commandName, std::move(command));
}

void CommandManager::UnregisterCommand(const std::string& commandName) { _dictCommands.erase(commandName); }

void CommandManager::ExecuteCommand(const std::string& commandName, const std::string& expression) {
    Debug::LogInfo("ExecuteCommand " + commandName + " " + expression);
    const auto it = _dictCommands.find(commandName);
    if (it == _dictCommands.end()) {
        Debug::LogWarning("Command " + commandName + " not found");
        return;
    }
    // A copy: the handler may unregister itself.
    const Command command = it->second;
    command(SplitArguments(expression));
}

// Dropping empty pieces shifts the later arguments forward: "3,,1" gives "3" and "1", and "3, 1"
// keeps the space in " 1".
std::vector<std::string> CommandManager::SplitArguments(const std::string& expression) {
    std::vector<std::string> pieces;
    std::size_t start = 0, pos = 0;
    while (pos < expression.size()) {
        std::size_t sepLength = 0;
        for (const std::string& sep : _commandSeparator) {
            // Compares bytes, since the full-width comma takes three in UTF-8; pos then moves past
            // the whole separator.
            if (expression.compare(pos, sep.size(), sep) == 0) {
                sepLength = sep.size();
                break;
            }
        }
        if (sepLength == 0) {
            ++pos;
            continue;
        }
        if (pos > start) pieces.push_back(expression.substr(start, pos - start));
        pos += sepLength;
        start = pos;
    }
    // The last piece has no separator after it, so the loop leaves it to be added here.
    if (expression.size() > start) pieces.push_back(expression.substr(start));
    return pieces;
}
