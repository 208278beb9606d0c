#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawn.h"

namespace Engine {

/// Round particles thrown out along its object's up. Each is a function of the clock and its own number, so a
/// system costs nothing unless it is drawn and uses none of the game's chance.
class ParticleEmitter : public Drawn<ParticleEmitter> {
public:
    struct Particle {
        Vec3 position;
        float size;
        Color color;
    };

    /// Does nothing to a looping system that is already emitting.
    void Play();
    /// Emits no more; what is in the air lives out its time.
    void Stop();
    /// Stops, and takes the particles away too.
    void Clear() { _start = _end = Never; }
    /// Whether it emits or has particles left.
    bool IsPlaying() const;

    /// Those alive now, in world space.
    std::vector<Particle> Particles() const;
    /// 0 for discs, 1 for puffs that fade from their middle.
    float Softness() const { return _soft; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr double Never = -1e9;

    void AddIfAlive(std::vector<Particle>& particles, uint32_t number, double birth) const;

    float _rate = 0;
    int _burst = 0;
    float _duration = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    Vec2 _lifetime{1};
    Vec2 _speed{0.5f};
    Vec2 _size{0.05f};
    Color _color;
    Color _endColor = Color::White().WithAlpha(0);
    float _spread = 15;
    Vec3 _area;
    float _gravity = 0;
    float _soft = 1;

    double _start = Never;
    double _end = Never;
};

} // namespace Engine
