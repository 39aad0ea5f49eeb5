/*
 * Maps C++ types to dotted names in one mutex-guarded registry that lives as long as the process.
 * Declared names come in through RegisterTypeName. A lookup that finds no entry demangles the
 * compiler's name, stores it and returns the stored copy from then on, unless a declared name
 * replaces it. Callers get views into the registry's strings, not copies.
 */
#include "platform/lang/TypeName.h"

#include "platform/lang/Exceptions.h"

#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace {

struct TypeNameRegistry {
    std::mutex mutex;
    // Names are only ever added, so views handed out stay valid even if a name is declared late.
    std::deque<std::string> storage;
    // Each view points into storage. A deque grows at its end without moving its elements, whereas
    // a vector would relocate them and leave these views dangling.
    std::unordered_map<std::type_index, std::string_view> names;
};

TypeNameRegistry& Registry() {
    static TypeNameRegistry* registry = new TypeNameRegistry(); // used from static initialisers and teardown
    return *registry;
}

// Rewrites the demangled name in two passes: "ui::(anonymous namespace)::Panel" becomes
// "ui.(anonymous namespace).Panel", then "ui.Panel". The second pass must come last because its
// pattern ends in a dot.
std::string DemangledWithDots(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    // When demangling fails, the mangled name is used as it is.
    std::string name = status == 0 && raw ? std::string(raw.get()) : std::string(type.name());
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    // Our anonymous namespaces are an implementation detail, not part of a game name.
    const std::string anon = "(anonymous namespace).";
    for (std::size_t p; (p = out.find(anon)) != std::string::npos;)
        out.erase(p, anon.size());
    return out;
}

} // namespace

namespace hatch::detail {

bool RegisterTypeName(const std::type_info& type, std::string_view fullName) {
    TypeNameRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    // Assigning, not just inserting, lets a declared name replace a demangled one cached by an
    // earlier lookup. The older string stays in storage for those who hold a view of it.
    r.names.insert_or_assign(std::type_index(type), r.storage.emplace_back(fullName));
    // The result is constant; it exists so that HATCH_TYPE_NAME can make this call from the
    // initialiser of a namespace-scope bool.
    return true;
}

std::string_view LookupTypeFullName(const std::type_info& type) {
    TypeNameRegistry& r = Registry();
    std::lock_guard lock(r.mutex);
    auto it = r.names.find(std::type_index(type));
    if (it == r.names.end())
        it = r.names.emplace(std::type_index(type), r.storage.emplace_back(DemangledWithDots(type))).first;
    return it->second;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds A to Z by hand, so the result does not depend on the locale; bytes outside that
        // range must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void ThrowEnumParseFailure(std::string_view text, std::string_view enumName) {
    throw ArgumentException("Requested value '" + std::string(text) + "' was not found in " +
                            std::string(enumName) + ".");
}

} // namespace hatch::detail

std::string_view TypeFullNameOf(const std::type_info& type) {
    return hatch::detail::LookupTypeFullName(type);
}

std::string_view TypeNameOf(const std::type_info& type) {
    return hatch::detail::LastSegment(hatch::detail::LookupTypeFullName(type));
}
