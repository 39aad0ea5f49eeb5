#include "config/ConfigManager.h"

#include "config/RecordReader.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Json.h"

#include <mutex>
#include <string_view>
#include <utility>

namespace cfg {
namespace {

struct Source {
    std::mutex mutex;
    ConfigManager::TextLoader loader;
};

Source& TheSource() {
    static Source source;
    return source;
}

ConfigManager::TextLoader CurrentLoader() {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    return s.loader;
}

// The text of a table file: the test source's own copy, or the asset's bytes where they are.
struct TableText {
    std::optional<std::string> served;
    const std::string* asset = nullptr;

    const std::string& Text() const { return served ? *served : *asset; }
};

TableText FindTableText(const std::string& fileName) {
    TableText t;
    if (const ConfigManager::TextLoader loader = CurrentLoader()) t.served = loader(fileName);
    else if (const TextAsset* asset = Resources::Load<TextAsset>("Configs/" + fileName)) t.asset = &asset->text();
    if (!t.served && t.asset == nullptr) throw IOException("Config table not found: Configs/" + fileName);
    return t;
}

// Runs parse over the file's text, turning the parser's failures into the file's.
template <class Parse> auto ParseTable(const std::string& fileName, const Parse& parse) {
    const TableText t = FindTableText(fileName);
    try {
        // Deeper nesting than any table has is refused while the parse opens it.
        return parse(t.Text());
    } catch (const JsonUtil::NestedTooDeep&) {
        throw FormatException("Config table Configs/" + fileName + " is nested deeper than " +
                              std::to_string(JsonUtil::MaxDepth) + " levels");
    } catch (const nlohmann::json::parse_error& e) {
        // The reader's message quotes the bad text: keep it short.
        std::string what = e.what();
        if (what.size() > JsonUtil::MaxErrorLength) what = what.substr(0, JsonUtil::MaxErrorLength) + "...";
        throw FormatException("Config table Configs/" + fileName + " is not valid JSON: " + what);
    }
}

using nlohmann::json;

// Builds the tree as nlohmann's own reader does (a repeated member name takes the later value),
// one element of the root array at a time: each is handed over when complete and then dropped,
// so a row is read while its nodes are fresh and the next row reuses their memory. A root that
// is not an array is built whole.
class RowSax {
public:
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    explicit RowSax(const RowVisitor& onRow) : onRow_(onRow) {}

    std::optional<json>& Whole() { return whole_; }

    bool null() { return Put(json(nullptr)); }
    bool boolean(bool v) { return Put(json(v)); }
    bool number_integer(number_integer_t v) { return Put(json(v)); }
    bool number_unsigned(number_unsigned_t v) { return Put(json(v)); }
    bool number_float(number_float_t v, const string_t&) { return Put(json(v)); }
    bool string(string_t& v) { return Put(json(v)); } // v is the reader's buffer: keep its room
    bool binary(binary_t& v) { return Put(json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(json(json::value_t::object)); }
    bool key(string_t& k) {
        member_ = &(*stack_.back())[k];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) {
        if (depth_ == 0 && !whole_) { // the root array itself is never built
            depth_ = 1;
            rows_ = true;
            return true;
        }
        return Open(json(json::value_t::array));
    }
    bool end_array() {
        if (rows_ && stack_.empty()) {
            --depth_;
            return true;
        }
        return Close();
    }

    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& e) {
        throw e;
    }

private:
    bool Put(json&& v) {
        if (!stack_.empty()) Place(std::move(v));
        else if (rows_) Hand(v);
        else whole_ = std::move(v);
        return true;
    }

    bool Open(json&& container) {
        if (++depth_ > JsonUtil::MaxDepth) throw JsonUtil::NestedTooDeep();
        if (!stack_.empty()) {
            stack_.push_back(Place(std::move(container)));
        } else if (rows_) {
            row_ = std::move(container);
            stack_.push_back(&row_);
        } else {
            whole_ = std::move(container);
            stack_.push_back(&*whole_);
        }
        return true;
    }

    bool Close() {
        --depth_;
        stack_.pop_back();
        if (rows_ && stack_.empty()) {
            Hand(row_);
            row_ = json();
        }
        return true;
    }

    json* Place(json&& v) {
        json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        *member_ = std::move(v);
        return member_;
    }

    void Hand(const json& row) { onRow_(row, index_++); }

    const RowVisitor& onRow_;
    std::optional<json> whole_;
    json row_;
    std::vector<json*> stack_;
    json* member_ = nullptr;
    std::size_t depth_ = 0;
    std::size_t index_ = 0;
    bool rows_ = false;
};

} // namespace

ConfigManager::ConfigManager() : _tables(&ConfigManager::ReadRows) {}

nlohmann::json ConfigManager::Loader(const std::string& fileName) {
    return ParseTable(fileName, [](const std::string& text) { return JsonUtil::ParseWithinDepth<json>(text); });
}

std::optional<nlohmann::json> ConfigManager::ReadRows(const std::string& fileName, const RowVisitor& onRow) {
    return ParseTable(fileName, [&onRow](const std::string& text) {
        detail::ReadLogHold hold;
        RowSax sax(onRow);
        json::sax_parse(text.data(), text.data() + text.size(), &sax);
        hold.Release();
        return std::move(sax.Whole());
    });
}

std::optional<std::string> ConfigManager::CheckAtStartup() {
    try {
        inst();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("unknown error");
    }
}

void ConfigManager::SetTextLoader(TextLoader loader) {
    Source& s = TheSource();
    std::lock_guard lock(s.mutex);
    s.loader = std::move(loader);
}

std::optional<std::string> ConfigManager::ReadTextFromAssets(const std::string& fileName) {
    const TextAsset* asset = Resources::Load<TextAsset>("Configs/" + fileName);
    if (asset == nullptr) return std::nullopt;
    return asset->text();
}

} // namespace cfg
