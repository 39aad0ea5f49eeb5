#pragma once
// A neat stack of scene objects: a grid X cells wide, Z deep and Y layers high, filled along x,
// then z, then layer by layer upwards. Each object is parented to the component at its cell.
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

#include <functional>
#include <vector>

namespace Utility {

class VisualMatrix : public MonoBehaviour {
public:
    using ObjectCallback = std::function<void(GameObject*)>;

    HATCH_FIELDS(MonoBehaviour, _matrixSize, _gridSize, _isDebug)

    const Vector3Int& MatrixSize() const { return _matrixSize; }
    // Neither moves nor drops stacked objects; a size below 1 on any axis is refused.
    void SetMatrixSize(const Vector3Int& size);
    const Vector3& GridSize() const { return _gridSize; }
    void SetGridSize(const Vector3& size) { _gridSize = size; }

    int MaxCount() const { return _matrixSize.x * _matrixSize.z * _matrixSize.y; }
    int _oneLayerCount() const { return _matrixSize.x * _matrixSize.z; }
    int CurCount() const { return static_cast<int>(_lstObjects.size()); }
    bool IsFull() const { return CurCount() >= MaxCount(); }

    // The cell of an index (limited to the grid): x across, y up, z deep.
    Vector3Int IndexToV3Index(int index) const;
    Vector3 V3IndexToPosition(const Vector3Int& v3Index) const;
    Vector3 IndexToPosition(int index) const { return V3IndexToPosition(IndexToV3Index(index)); }
    // The cell the next object will take.
    Vector3 GetNextObjPos() const { return IndexToPosition(ReservedCount()); }

    // Stacks one object at once; an object that finds no free cell goes to onFull, or is
    // destroyed when there is none.
    virtual void AddObject(GameObject* obj, ObjectCallback onFull = nullptr);
    // Hands every stacked object over, unparented; the caller owns them.
    virtual std::vector<GameObject*> TakeOutAll();
    virtual void AddObjects(const std::vector<GameObject*>& objs, ObjectCallback onFull = nullptr);
    // Offers every stacked object to onClear and empties the stack (the objects stay where they are).
    virtual void Clear(ObjectCallback onClear = nullptr);

    // The stacked objects in cell order (destroyed ones read none).
    const std::vector<Ref<GameObject>>& Objects() const { return _lstObjects; }

    void Awake() override;

protected:
    // Cells taken, including those held for objects still on their way.
    virtual int ReservedCount() const { return CurCount(); }
    // Activates obj and parents it to the stack, keeping its world pose.
    void Adopt(GameObject* obj);
    void HandOver(GameObject* obj, const ObjectCallback& onFull);

    Vector3Int _matrixSize{1, 1, 1};
    Vector3 _gridSize{1.f, 1.f, 1.f};
    bool _isDebug = false;
    std::vector<Ref<GameObject>> _lstObjects;
};

} // namespace Utility
