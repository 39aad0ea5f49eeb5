// The save loader, with a record of every field kind. A file gives a record or none; none
// leaves the file as it was and keeps a copy of it aside byte for byte; a record given is
// written and read back to the same record.
#include "FuzzSupport.h"

#include "core/save/SaveManager.h"
#include "platform/lang/TypeName.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The values have gaps: 3 and 4 lie between Pear and Plum but belong to no member.
enum class Fruit { Apple = 1, Pear = 2, Plum = 5 };
HATCH_ENUM_NAMES(Fruit, Apple, Pear, Plum)

struct Crate {
    int count = 0;
    std::string label;
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("label", label);
    }
};

class AllKinds : public SaveRecord<AllKinds> {
public:
    int level = 0;
    std::int64_t stamp = 0;
    std::uint8_t small = 0;
    unsigned big = 0;
    bool open = false;
    float speed = 0.f;
    double ratio = 0.0;
    BigInteger money;
    std::string name;
    std::optional<std::string> note;
    Fruit fruit = Fruit::Apple;
    DateTime when;
    std::vector<Crate> crates;
    std::vector<std::vector<float>> grid;
    std::map<Fruit, int> byFruit;
    std::map<int, BigInteger> byId;
    std::unordered_map<std::string, Crate> byName;
    std::unique_ptr<Crate> spare;
    std::shared_ptr<Crate> shared;
    std::optional<int> maybe;

    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("stamp", stamp);
        v("small", small);
        v("big", big);
        v("open", open);
        v("speed", speed);
        v("ratio", ratio);
        v("money", money);
        v("name", name);
        v("note", note);
        v("fruit", fruit);
        v("when", when);
        v("crates", crates);
        v("grid", grid);
        v("byFruit", byFruit);
        v("byId", byId);
        v("byName", byName);
        v("spare", spare);
        v("shared", shared);
        v("maybe", maybe);
    }
    // Assigning a fresh object puts each member back to its initializer, so a new field needs no
    // line of its own here. It is a move assignment, since the unique_ptr member rules out
    // copying.
    void Clear() override {
        SaveRecord::Clear();
        *this = AllKinds();
    }
};

constexpr std::int64_t kNow = 1767052800;

// Equal values, objects compared without regard to member order (a hash map's order is its own).
bool Same(const Json& a, const Json& b) {
    if (a.is_object() && b.is_object()) {
        // With equal sizes, finding each key of a in b is enough to rule out extra keys in b:
        // {"x":1} against {"x":1,"y":2} ends here on 1 != 2.
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !Same(it.value(), *other)) return false;
        }
        return true;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    // Reached by plain values and by two values of different kinds, such as an object against an
    // array.
    return a == b;
}

std::vector<fs::path> CopiesAside(const fs::path& dir, const std::string& key) {
    std::vector<fs::path> out;
    // rfind with position 0 matches only at the start of the name, so key K finds
    // "K.json.unreadable-..." but neither "K.json" itself nor the copies made for R.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(key + ".json.unreadable-", 0) == 0) out.push_back(e.path());
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer calls this function many times in one process; the static makes the setup run on
    // the first call only. The fixed clock keeps the run independent of the wall clock.
    static const bool ready = [] {
        fuzz::QuietConsole();
        SaveManager::SetApplicationVersion("1.0.0");
        SaveManager::SetClock([] { return kNow; });
        return true;
    }();
    (void)ready;
    const fs::path dir = fuzz::ScratchDir() / "Save";
    // The check for exactly one copy further down relies on no copy being left from an earlier
    // input.
    fuzz::ResetDir(dir);
    SaveManager::SetSavePath(dir);
    const std::string_view input = fuzz::Text(data, size);
    fuzz::WriteFile(dir / "K.json", input);

    const std::unique_ptr<AllKinds> record = SaveManager::LoadData<AllKinds>("K");
    if (!record) {
        FUZZ_CHECK(fuzz::ReadFile(dir / "K.json") == input, "an unusable save was changed");
        const auto copies = CopiesAside(dir, "K");
        FUZZ_CHECK(copies.size() == 1, "no copy of the unusable save");
        FUZZ_CHECK(fuzz::ReadFile(copies.front()) == input, "the copy differs from the unusable save");
        return 0;
    }

    // The name changes before the snapshot is taken, so the snapshot and the saved record both
    // carry R. The input stays apart in K.json.
    record->FileName = "R";
    const Json written = record->ToJson();
    FUZZ_CHECK(SaveManager::SaveData("R", *record), "a record read could not be written");
    const std::unique_ptr<AllKinds> back = SaveManager::LoadData<AllKinds>("R");
    FUZZ_CHECK(back != nullptr, fuzz::ReadFile(dir / "R.json").substr(0, 300));
    // Comparing through JSON lets the pointer members count by content rather than by address. The
    // snapshot dates from before the save, so a change that saving makes to the record would show
    // up too.
    FUZZ_CHECK(Same(back->ToJson(), written), JsonUtil::Excerpt(written, 300));
    FUZZ_CHECK(CopiesAside(dir, "R").empty(), "a written record was set aside on reading");
    return 0;
}
