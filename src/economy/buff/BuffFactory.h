#pragma once
// Makes buffs by kind, from design strings ("MulEggPriceBuff,1.5") and from save strings
// ("GameLogic.Buff.MulEggPriceBuff,3,1.5"), and hands out buff ids, which are never reused: the
// counter is saved under "BuffFactory". Main thread only.
#include "core/save/ISaveable.h"
#include "core/save/SaveDataBase.h"
#include "economy/buff/BuffBase.h"
#include "library/SingletonBase.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace GameLogic {

class BuffFactory : public VorLabs::SingletonBase<BuffFactory>, public ISaveable {
public:
    static constexpr const char* SaveKey = "BuffFactory";

    class SaveData : public SaveRecord<SaveData> {
    public:
        int idCounter = 0;
        template <class V> void Fields(V& v) { v("idCounter", idCounter); }
        void Clear() override {
            SaveRecord::Clear();
            idCounter = 0;
        }
    };

    ~BuffFactory() override;

    // The next id; marks the factory dirty.
    int AllocId();

    // A kind is a type value (typeid of one of the kinds in Buffs.h); none logs
    // "CreateBuff error: type is null" and gives none. The first form takes a new id.
    std::unique_ptr<Buff::BuffBase> CreateBuff(const std::type_info* kind);
    std::unique_ptr<Buff::BuffBase> CreateBuff(const std::type_info* kind, int id);
    template <class T> std::unique_ptr<T> CreateBuff() { return CreateBuff<T>(AllocId()); }
    template <class T> std::unique_ptr<T> CreateBuff(int id) {
        static_assert(std::is_base_of_v<Buff::BuffBase, T>, "a buff kind");
        auto buff = std::make_unique<T>();
        buff->SetId(id);
        return buff;
    }

    // "<Kind>,<value>" with a new id (taken even when the rest fails), or none after logging
    // "CreateBuffByConfig error: ...".
    std::unique_ptr<Buff::BuffBase> CreateBuffByConfig(const std::string& buffConfig);
    // A save string, keeping its id, or none after logging "CreateBuffBySaveData error: ...".
    std::unique_ptr<Buff::BuffBase> CreateBuffBySaveData(const std::string& buffSaveData);

    bool IsDirty() const override { return _isDirty; }
    void SetIsDirty(bool dirty) override { _isDirty = dirty; }
    std::unique_ptr<SaveDataBase> GetSaveData() override;

private:
    friend class VorLabs::SingletonBase<BuffFactory>;
    BuffFactory();

    int _idCounter = 0;
    bool _isDirty = false;
};

} // namespace GameLogic
