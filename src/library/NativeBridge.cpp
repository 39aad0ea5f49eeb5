/*
 * Answers each call from a table keyed by class and method name, then from the platform default,
 * and throws when neither has a value. The typed calls share one template, which also checks the
 * kind of the answer. Answers and call counts sit behind one mutex, which is released before
 * anything is thrown for a missing or mismatched answer.
 */
#include "library/NativeBridge.h"

#include "library/DeviceInfo.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace {

using Key = std::pair<std::string, std::string>;

struct Table {
    std::mutex mutex;
    // A key that is absent falls back to the default answer; a key holding nullopt fails without
    // trying it.
    std::map<Key, std::optional<NativeBridge::Answer>> answers; // nullopt: set to fail
    std::map<Key, int> calls;
};

Table& State() {
    static Table* t = new Table();
    return *t;
}

// The answer the platform gives when nothing has been set for the method.
std::optional<NativeBridge::Answer> DefaultAnswer(const Key& key) {
    // Runs while the table's mutex is held, so nothing called from here may call back into
    // NativeBridge, or it would deadlock.
    if (key.first == "LocaleHelper" && key.second == "countryCode") {
        std::string country = DeviceInfo::countryCode();
        if (!country.empty()) return NativeBridge::Answer(std::move(country));
    }
    return std::nullopt;
}

template <class T>
T Call(std::string_view className, std::string_view method) {
    const Key key{std::string(className), std::string(method)};
    std::optional<NativeBridge::Answer> answer;
    {
        std::lock_guard lock(State().mutex);
        // Counted before the lookup, so calls that end in an exception count too.
        ++State().calls[key];
        if (auto it = State().answers.find(key); it != State().answers.end()) answer = it->second;
        else answer = DefaultAnswer(key);
    }
    if (!answer) throw NativeCallException("no native method " + key.first + "." + key.second + " on this device");
    // Kinds are not converted: an answer set as the integer 1 makes CallStaticBool throw.
    if (const T* value = std::get_if<T>(&*answer)) return *value;
    throw NativeCallException("native method " + key.first + "." + key.second + " answers another type");
}

} // namespace

bool NativeBridge::CallStaticBool(std::string_view className, std::string_view method) {
    return Call<bool>(className, method);
}

std::int32_t NativeBridge::CallStaticInt(std::string_view className, std::string_view method) {
    return Call<std::int32_t>(className, method);
}

std::string NativeBridge::CallStaticString(std::string_view className, std::string_view method) {
    return Call<std::string>(className, method);
}

void NativeBridge::SetAnswer(std::string_view className, std::string_view method, Answer answer) {
    std::lock_guard lock(State().mutex);
    State().answers[Key{std::string(className), std::string(method)}] = std::move(answer);
}

void NativeBridge::SetFailure(std::string_view className, std::string_view method) {
    std::lock_guard lock(State().mutex);
    State().answers[Key{std::string(className), std::string(method)}] = std::nullopt;
}

int NativeBridge::CallCount(std::string_view className, std::string_view method) {
    std::lock_guard lock(State().mutex);
    // Looked up with find, so that asking does not add an entry.
    auto it = State().calls.find(Key{std::string(className), std::string(method)});
    return it == State().calls.end() ? 0 : it->second;
}

void NativeBridge::ResetForTests() {
    std::lock_guard lock(State().mutex);
    // Dropping the answers also brings back defaults that SetFailure had blocked.
    State().answers.clear();
    State().calls.clear();
}
