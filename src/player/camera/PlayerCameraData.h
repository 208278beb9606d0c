#pragma once

#include "core/Types.h"

/// The limits of looking around, a settings asset.
class PlayerCameraData {
public:
    void Describe(Fields& fields);

    bool FreezeX() const { return _freezeX; }
    bool FreezeY() const { return _freezeY; }
    bool FreezeZ() const { return _freezeZ; }
    /// The largest pitch, up or down.
    float XAxisLimitation() const { return _xAxisLimitation; }
    float YAxisLimitation() const { return _yAxisLimitation; }
    float ZAxisLimitation() const { return _zAxisLimitation; }

private:
    bool _freezeX = false;
    bool _freezeY = false;
    bool _freezeZ = false;
    float _xAxisLimitation = 0;
    float _yAxisLimitation = 0;
    float _zAxisLimitation = 0;
};
