#pragma once
// What the four homeland registries (farms, buildings, roads, farmers) share: their table rows,
// the runtime record of every asset by id, and the live scene objects by id. The records are
// the only authoritative copy: callers get and put whole values. Main thread only.
#include "platform/engine/Ref.h"
#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GameLogic::Homeland {

template <class Obj, class Row, class Rec>
class HomelandRegistry {
public:
    // The registry's log texts; {0} is the id, {1} the scene object. None skips the message.
    struct Texts {
        const char* duplicateObject;
        const char* removeMissing;
        const char* missingRecord;
        const char* missingRow;
        const char* missingObject;
        const char* duplicateSave;
    };

    explicit HomelandRegistry(Texts texts) : _texts(texts) {}

    void AddRows(const std::vector<const Row*>& rows) {
        for (const Row* row : rows)
            if (row != nullptr) _rows.emplace(row->Id, row);
    }

    // Takes a saved map; the key is the id, so a record claiming another id is set straight.
    template <class Normalise>
    void LoadRecords(const std::map<int, Rec>& saved, Normalise normalise) {
        for (const auto& [id, record] : saved) {
            if (_records.count(id) != 0) {
                Log(_texts.duplicateSave, id);
                continue;
            }
            Rec r = normalise(record);
            r.id = id;
            _records.emplace(id, r);
        }
    }

    // False (logged) when another live object holds the id; creates the default record.
    bool Register(int id, Obj* obj, const Rec& defaultRecord, bool& dirty) {
        if (auto it = _objects.find(id); it != _objects.end() && it->second.get() != nullptr) {
            if (it->second.get() != obj) Log(_texts.duplicateObject, id, obj);
            return false;
        }
        _objects[id] = obj;
        if (_records.count(id) == 0) {
            _records.emplace(id, defaultRecord);
            dirty = true;
        }
        return true;
    }

    void Remove(int id, Obj* obj) {
        auto it = _objects.find(id);
        if (it == _objects.end() || (it->second.get() != obj && it->second.get() != nullptr)) {
            Log(_texts.removeMissing, id, obj);
            return;
        }
        _objects.erase(it);
    }

    std::optional<Rec> Get(int id) const {
        auto it = _records.find(id);
        if (it == _records.end()) {
            Log(_texts.missingRecord, id);
            return std::nullopt;
        }
        return it->second;
    }

    bool Set(int id, const Rec& record, bool& dirty) {
        auto it = _records.find(id);
        if (it == _records.end()) {
            Log(_texts.missingRecord, id);
            return false;
        }
        it->second = record;
        it->second.id = id;
        dirty = true;
        return true;
    }

    const Row* GetRow(int id) const {
        auto it = _rows.find(id);
        if (it == _rows.end() || it->second == nullptr) {
            Log(_texts.missingRow, id);
            return nullptr;
        }
        return it->second;
    }

    Obj* GetObject(int id) const {
        auto it = _objects.find(id);
        Obj* obj = it != _objects.end() ? it->second.get() : nullptr;
        if (obj == nullptr) Log(_texts.missingObject, id);
        return obj;
    }

    bool HasRecord(int id) const { return _records.count(id) != 0; }

    const std::map<int, Rec>& records() const { return _records; }
    std::map<int, Rec>& mutableRecords() { return _records; }
    const std::map<int, const Row*>& rows() const { return _rows; }
    const std::map<int, Ref<Obj>>& objects() const { return _objects; }

    void Log(const char* text, int id) const {
        if (text != nullptr) Debug::LogError(Format(text, id));
    }
    void Log(const char* text, int id, const Obj* obj) const {
        if (text != nullptr) Debug::LogError(Format(text, id, obj != nullptr ? obj->name() : std::string("null")));
    }

private:
    Texts _texts;
    std::map<int, Ref<Obj>> _objects;
    std::map<int, const Row*> _rows;
    std::map<int, Rec> _records;
};

} // namespace GameLogic::Homeland
