#pragma once
// The base of every save record, and SaveRecord<T>, which gives a record its JSON from one list
// of fields:
//
//   class MoneySaveData : public SaveRecord<MoneySaveData> {
//   public:
//       BigInteger money;
//       int diamond = 0;
//       template <class V> void Fields(V& v) {       // declaration order is file order
//           v("money", money);
//           v("diamond", diamond);
//       }
//       void Clear() override { SaveRecord::Clear(); money = 0; diamond = 0; }
//   };
//
// Its record JSON is {"money":...,"diamond":...,"FileName":"<key>"}: FileName always comes last.
// The field types and how each is written are listed in SaveJson.h.
#include "core/save/SaveJson.h"
#include "framework/IReference.h"
#include "platform/lang/Json.h"

#include <string>

class SaveDataBase : public Framework::IReference {
public:
    // The saveable's key; names its file.
    std::string FileName;

    // Called when the record goes back to the pool; records reset their own fields too.
    void Clear() override { FileName.clear(); }

    // The record JSON: the fields in declaration order, then "FileName".
    virtual Json ToJson() const = 0;
    // Reads the record JSON over the current values (absent members keep them).
    // Throws FormatException / OverflowException when a member has the wrong kind.
    virtual void FromJson(const Json& json) = 0;

protected:
    SaveDataBase() = default;
    SaveDataBase(const SaveDataBase&) = default;
    SaveDataBase& operator=(const SaveDataBase&) = default;
};

template <class T>
class SaveRecord : public SaveDataBase {
public:
    Json ToJson() const override {
        Json j = Json::object();
        SaveJson::WriteFields(j, static_cast<const T&>(*this));
        j["FileName"] = FileName;
        return j;
    }

    void FromJson(const Json& json) override {
        SaveJson::ReadFields(json, static_cast<T&>(*this));
        if (const Json* name = JsonUtil::FindMember(json, "FileName")) SaveJson::Read(*name, FileName);
    }
};
