/*
 * Keeps stacked objects in a list and derives a newcomer's place from its index: index to cell,
 * then cell to a local position. ReservedCount picks that index, and a subclass can raise it to
 * hold cells for objects not yet listed. AddObject either stores the object or passes it to
 * HandOver. TakeOutAll and Clear both empty the list, but only TakeOutAll unparents the objects.
 */
#include "core/components/VisualMatrix.h"

#include "platform/lang/Format.h"
#include "platform/lang/Log.h"

#include <algorithm>

namespace Utility {

HATCH_REGISTER_COMPONENT(Utility::VisualMatrix);

void VisualMatrix::Awake() {
    if (_matrixSize.x < 1 || _matrixSize.y < 1 || _matrixSize.z < 1) {
        Debug::LogError(Format("VisualMatrix {0}: matrix size ({1}, {2}, {3}) must be at least 1 on each axis", name(),
                               _matrixSize.x, _matrixSize.y, _matrixSize.z));
        // Raises just the axes below 1, so (0, 3, 2) becomes (1, 3, 2). IndexToV3Index divides by
        // the sizes and needs them above zero.
        _matrixSize = glm::max(_matrixSize, Vector3Int(1));
    }
    _lstObjects.reserve(static_cast<std::size_t>(MaxCount()));
}

void VisualMatrix::SetMatrixSize(const Vector3Int& size) {
    if (size.x < 1 || size.y < 1 || size.z < 1) {
        Debug::LogError(Format("VisualMatrix {0}: matrix size ({1}, {2}, {3}) refused, each axis needs at least 1",
                               name(), size.x, size.y, size.z));
        return;
    }
    _matrixSize = size;
}

// With size x 3, y 2, z 2 a layer holds 6 cells. Index 8 leaves r = 2 and gives (2, 1, 0), index 4
// gives (1, 0, 1), and index 20 is limited to 11, the last cell (2, 1, 1).
Vector3Int VisualMatrix::IndexToV3Index(int index) const {
    const int x = _matrixSize.x;
    const int layer = _oneLayerCount();
    const int max = layer * _matrixSize.y;
    index = std::max(std::min(index, max - 1), 0);
    const int r = index % layer;
    return Vector3Int(r % x, index / layer, r / x);
}

// Centres the grid on the component in x and z, while layers rise from y = 0. With a spacing of 1,
// three cells across lie at -1, 0 and 1, two at -0.5 and 0.5.
Vector3 VisualMatrix::V3IndexToPosition(const Vector3Int& v) const {
    return Vector3(_gridSize.x * (static_cast<float>(v.x) - static_cast<float>(_matrixSize.x - 1) / 2.f),
                   _gridSize.y * static_cast<float>(v.y),
                   _gridSize.z * (static_cast<float>(v.z) - static_cast<float>(_matrixSize.z - 1) / 2.f));
}

void VisualMatrix::Adopt(GameObject* obj) {
    obj->SetActive(true);
    obj->transform()->SetParent(transform(), true);
}

void VisualMatrix::HandOver(GameObject* obj, const ObjectCallback& onFull) {
    if (obj == nullptr) return;
    if (onFull) onFull(obj);
    else Object::Destroy(obj);
}

void VisualMatrix::AddObject(GameObject* obj, ObjectCallback onFull) {
    if (obj == nullptr) {
        Debug::LogError("VisualMatrix.AddObject: obj is null");
        return;
    }
    Adopt(obj);
    // Cells held for objects in flight count as taken, so no two objects share a cell.
    const int cell = ReservedCount();
    // Set even when the stack is full, so onFull receives the object resting in the last cell.
    obj->transform()->SetLocalPosition(IndexToPosition(cell));
    obj->transform()->SetLocalRotation(Quaternions::identity());
    if (cell >= MaxCount()) HandOver(obj, onFull);
    else _lstObjects.emplace_back(obj);
}

void VisualMatrix::AddObjects(const std::vector<GameObject*>& objs, ObjectCallback onFull) {
    for (GameObject* obj : objs) AddObject(obj, onFull);
}

std::vector<GameObject*> VisualMatrix::TakeOutAll() {
    const std::vector<Ref<GameObject>> taken = std::move(_lstObjects);
    _lstObjects.clear();
    // The move took the list's storage along, so room for a full stack is reserved again.
    _lstObjects.reserve(static_cast<std::size_t>(MaxCount()));
    std::vector<GameObject*> out;
    out.reserve(taken.size());
    for (const auto& ref : taken) {
        GameObject* obj = ref.get();
        if (obj == nullptr) continue;  // destroyed while stacked
        obj->transform()->SetParent(nullptr, true);
        out.push_back(obj);
    }
    return out;
}

void VisualMatrix::Clear(ObjectCallback onClear) {
    // Iterates over a copy, so onClear may change the stack meanwhile; whatever it adds is dropped
    // from the list by the clear below.
    const std::vector<Ref<GameObject>> stacked = _lstObjects;
    for (const auto& ref : stacked)
        if (GameObject* obj = ref.get(); obj != nullptr && onClear) onClear(obj);
    _lstObjects.clear();
}

} // namespace Utility
