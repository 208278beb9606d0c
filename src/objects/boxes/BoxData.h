#pragma once

#include <string>

#include "core/Types.h"

class RecordReader;

/// What the saved record of every box begins with.
class BoxData {
public:
    Vec3 Pos() const { return _pos; }
    Vec3 Angles() const { return _angles; }
    bool IsOpen() const { return _isOpen; }
    bool IsEmpty() const { return _isEmpty; }

protected:
    /// The pose is rounded to two decimals.
    void SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty);
    void Read(const RecordReader& read);
    /// The members, without the braces.
    std::string ToJson() const;

private:
    Vec3 _pos;
    Vec3 _angles;
    bool _isOpen = false;
    bool _isEmpty = false;
};
