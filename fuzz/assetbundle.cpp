// The asset bundle reader: bytes are a bundle or none, and a bundle encodes back to exactly the
// bytes it was read from (the layout leaves no choice).
#include "FuzzSupport.h"

#include "platform/engine/AssetBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    const AssetBundle::Bytes bytes(data, data + size);
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
    if (!bundle) return 0;
    std::vector<std::pair<std::string, AssetBundle::Bytes>> assets;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        const AssetBundle::Bytes* asset = bundle->LoadAsset(name);
        FUZZ_CHECK(asset != nullptr && bundle->Contains(name), name);
        assets.emplace_back(name, *asset);
    }
    FUZZ_CHECK(AssetBundle::Encode(bundle->name(), assets) == bytes, bundle->name());
    return 0;
}
