#pragma once

#include "engine/render/model/MeshDraft.h"

namespace Engine {

class Fields;

/// Where a part of a model goes, and where its copies go.
class Placement {
public:
    /// Takes the placing keys from the part.
    explicit Placement(Fields& part);

    /// Scaled, turned and, if it is to rest on something, raised; still about its own origin.
    MeshDraft Posed(const MeshDraft& draft) const;
    /// The most that posing enlarges it in any direction.
    float Enlargement() const { return _enlargement; }
    /// From the posed part to each of its copies.
    const std::vector<Mat4>& Copies() const { return _copies; }

private:
    /// Replaces each copy by one for each matrix, applied after it.
    void Multiply(const std::vector<Mat4>& matrices);

    Mat4 _pose{1};
    float _enlargement = 1;
    bool _rests = false;
    std::vector<Mat4> _copies{Mat4(1)};
};

} // namespace Engine
