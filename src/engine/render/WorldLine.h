#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawn.h"

namespace Engine {

/// An unlit line through points of the world. With a dash length it is dashed, and the dashes run towards its end.
class WorldLine : public Drawn<WorldLine> {
public:
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }

    float width = 0.05f;
    Color color;
    float dash = 0;

    void Describe(Fields& fields) override;

private:
    std::vector<Vec3> _points;
};

} // namespace Engine
