#pragma once
// A panel of texts, one per direct child that has one, filled by index.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/TextMesh.h"

#include <string>
#include <vector>

class InfoPanel : public MonoBehaviour {
public:
    ~InfoPanel() override;

    void Awake() override;

    // Text i gets element i; elements beyond the panel's texts are ignored.
    void SetInfo(const std::vector<std::string>& lstStr);
    void SetInfo(int index, const std::string& str);
    // The colour-gradient preset at a resource path.
    void SetColor(int index, const std::string& colorGradientPresetPath);

    int TextCount() const { return static_cast<int>(_texts.size()); }
    TextMesh* GetText(int index) const;

protected:
    std::vector<Ref<TextMesh>> _texts;

private:
    bool CheckIndex(int index) const;
};
