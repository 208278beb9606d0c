#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Recording;
class Value;

/// A sound described under resources/sounds (docs/sounds.md), or none. A small value: copy and compare it freely.
/// As a field it is a name below sounds/, with "#n" for a variant: "effects/stack#2".
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}

    /// Reads and checks the description, but does not synthesise it. A missing or broken one is an `Error`.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return _recording != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty for none.
    std::string Name() const;
    /// Seconds; 0 for none.
    float Length() const;
    const std::shared_ptr<Recording>& Sound() const { return _recording; }

private:
    std::shared_ptr<Recording> _recording;
};

void Read(const Value& value, AudioClip& result);

} // namespace Engine
