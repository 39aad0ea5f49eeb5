#pragma once
// Scene and template fields that name assets other than templates, such as a source's clip:
//   "clip": {"asset": "Sound/button_click"}
// A field type opts in with  template <> struct FieldCodec<Ref<AudioClip>> : AssetRefCodec<AudioClip> {};
// Copies made by Instantiate keep pointing at the same asset.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/lang/Log.h"

template <class T> struct AssetRefCodec {
    static const char* kind() { return "reference ({\"asset\": path})"; }
    static Json Write(const Ref<T>& r, FieldWriteContext& ctx) {
        T* p = r.get();
        return p != nullptr ? ctx.EncodeRef(p) : Json(nullptr);
    }
    static bool Read(const Json& j, Ref<T>& r, FieldReadContext& ctx) {
        if (j.is_null()) {
            r = nullptr;
            return true;
        }
        if (!j.is_object()) return false;
        if (auto a = j.find("asset"); a != j.end()) {
            if (!a->is_string()) return false;
            T* asset = Resources::Load<T>(a->template get<std::string>());
            if (asset == nullptr) Debug::LogWarning("missing asset \"" + a->template get<std::string>() + "\"");
            r = asset;
            return true;
        }
        r = dynamic_cast<T*>(ctx.ResolveRef(j));
        return true;
    }
};
