// Writes the seed corpus of every fuzz target from the shipped assets, plus one deep input each:
//   fuzz_seeds <assets folder> <output folder>   ->  <output>/<target>/<seed files>
#include "platform/engine/AssetBundle.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<fs::path> Files(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Name(const fs::path& file, const fs::path& root) {
    std::string n = fs::relative(file, root).string();
    std::replace(n.begin(), n.end(), '/', '_');
    return n;
}

// The nesting that once overflowed the stack: {"x": followed by 100,000 [ and as many ].
std::string DeepJson() { return "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}"; }

std::string LongInteger() { return "1" + std::string(399, '7'); }

std::string Envelope(const std::string& record) {
    std::string escaped;
    for (const char c : record) {
        if (c == '"' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return "{\"SaveVersion\":1,\"GameVersion\":\"1.0.0\",\"Timestamp\":1767052800,\"SaveDataJson\":\"" + escaped + "\"}";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fuzz_seeds <assets folder> <output folder>\n", stderr);
        return 2;
    }
    const fs::path assets = argv[1];
    const fs::path out = argv[2];

    // JSON: every shipped JSON file.
    for (const fs::path& f : Files(assets, ".json")) Put(out / "json", Name(f, assets), Read(f));
    Put(out / "json", "deep", DeepJson());
    Put(out / "json", "long-integer", "{\"Money\":" + LongInteger() + "}");

    // Saves: a record of every kind, bare and in its envelope, and shipped JSON as bare records.
    const std::string record =
        R"({"level":7,"stamp":-9000000000,"small":255,"big":4000000000,"open":true,"speed":2.5,"ratio":0.1,)"
        R"("money":)" + LongInteger() +
        R"(,"name":"蛋","note":null,"fruit":"Pear","when":"2025-12-30T08:15:00.0000000Z",)"
        R"("crates":[{"count":3,"label":"a"}],"grid":[[1.0,2.0],[]],"byFruit":{"Apple":1,"Plum":5},)"
        R"("byId":{"3":12345678901234567890123},"byName":{"x":{"count":1,"label":""}},)"
        R"("spare":{"count":2,"label":"b"},"shared":null,"maybe":4,"FileName":"K"})";
    Put(out / "save", "record", record);
    Put(out / "save", "envelope", Envelope(record));
    Put(out / "save", "envelope-wrong-kinds", R"({"SaveVersion":"one","SaveDataJson":null})");
    Put(out / "save", "deep", Envelope("{\"crates\":" + std::string(100000, '[') + std::string(100000, ']') + "}"));
    Put(out / "save", "deep-bare", DeepJson());
    for (const fs::path& f : Files(assets / "Configs", ".json")) Put(out / "save", Name(f, assets), Read(f));

    // Preferences: even first byte, prefs.json; odd, the stored daily record.
    const std::string daily = R"({"LoginDay":3,"LastLoginUtc":1767052800,"JoinGameCnt":2,"HasSign":1})";
    std::string dailyQuoted;
    for (const char c : daily) {
        if (c == '"') dailyQuoted += '\\';
        dailyQuoted += c;
    }
    Put(out / "prefs", "prefs",
        std::string(1, '\0') + R"({"version":1,"entries":{"daily_reset":{"string":")" + dailyQuoted +
            R"("},"langue_code":{"string":"pt"},"music":{"int":1},"volume":{"float":0.5},"inf":{"float":"Infinity"}}})");
    Put(out / "prefs", "prefs-newer", std::string(1, '\0') + R"({"version":9,"entries":{}})");
    Put(out / "prefs", "daily", std::string(1, '\1') + daily);
    Put(out / "prefs", "daily-last-day", std::string(1, '\1') + R"({"LoginDay":2147483647,"LastLoginUtc":0})");
    Put(out / "prefs", "deep", std::string(1, '\0') + DeepJson());
    Put(out / "prefs", "daily-deep", std::string(1, '\1') + "{\"LoginDay\":" + std::string(100000, '[') +
                                         std::string(100000, ']') + "}");

    // Tables: the first byte picks the table (in name order), the rest is its text.
    const std::vector<fs::path> tables = Files(assets / "Configs", ".json");
    for (std::size_t i = 0; i < tables.size(); ++i)
        Put(out / "config", tables[i].stem().string(), std::string(1, static_cast<char>(i)) + Read(tables[i]));
    Put(out / "config", "deep", std::string(1, '\0') + "[" + DeepJson() + "]");

    // Language files.
    for (const fs::path& f : Files(assets / "Langue", ".xml")) Put(out / "langue", f.filename().string(), Read(f));
    std::string deepXml = "<langue>";
    for (int i = 0; i < 100000; ++i) deepXml += "<text original=\"a\">";
    Put(out / "langue", "deep", deepXml);

    // Big numbers, as the tables and the saves write them.
    const char* numbers[] = {"0", "-1", "100", " 42 ", "+7", "15e2", "1900000000", "-00012", "1e1000"};
    int n = 0;
    for (const char* number : numbers) Put(out / "biginteger", "number-" + std::to_string(n++), number);
    Put(out / "biginteger", "long", LongInteger());
    Put(out / "biginteger", "deep", std::string(100000, '9'));

    // Asset bundles: the language files as one bundle, and a bundle in a bundle many times over.
    std::vector<std::pair<std::string, AssetBundle::Bytes>> langue;
    for (const fs::path& f : Files(assets / "Langue", ".xml")) {
        const std::string bytes = Read(f);
        langue.emplace_back(f.filename().string(), AssetBundle::Bytes(bytes.begin(), bytes.end()));
    }
    const AssetBundle::Bytes bundle = AssetBundle::Encode("langue", langue);
    Put(out / "assetbundle", "langue", std::string(bundle.begin(), bundle.end()));
    AssetBundle::Bytes nested = AssetBundle::Encode("leaf", {});
    for (int i = 0; i < 200; ++i) nested = AssetBundle::Encode("level", {{"inner", nested}});
    Put(out / "assetbundle", "deep", std::string(nested.begin(), nested.end()));
    return 0;
}
