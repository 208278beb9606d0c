/*
 * Works out particles afresh from the clock instead of storing them. `Play` and `Stop` only move
 * the start and end of emission; `Particles` finds the numbers that can still be alive, and
 * `AddIfAlive` rebuilds each from its number and birth time.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/assets/Fields.h"
#include "engine/render/Scramble.h"
#include "engine/scene/Time.h"

namespace Engine {

void ParticleEmitter::Play() {
    const double now = Time::PreciseNow();
    if (_loop && now < _end) return;
    _start = now;
    // Without a rate there is only the burst, so emission ends at once and `IsPlaying` waits just
    // for its particles.
    _end = _loop ? std::numeric_limits<double>::infinity() : now + (_rate > 0 ? _duration : 0);
}

void ParticleEmitter::Stop() {
    // The minimum keeps a finished or cleared emitter from being extended to now.
    _end = std::min(_end, Time::PreciseNow());
}

bool ParticleEmitter::IsPlaying() const {
    return Time::PreciseNow() < _end + _lifetime.y;
}

std::vector<ParticleEmitter::Particle> ParticleEmitter::Particles() const {
    std::vector<Particle> particles;
    if (!IsPlaying()) return particles;
    const double elapsed = Time::PreciseNow() - _start, emitting = std::min(elapsed, _end - _start);
    // Anything born before this has outlived the longest lifetime. At 10 a second, lifetimes up to
    // 2 s and 5 s elapsed, only numbers 30 to 49 are visited.
    const double oldest = std::max(0.0, elapsed - _lifetime.y);
    for (auto i = static_cast<uint32_t>(oldest * _rate); i < emitting * _rate; ++i) {
        AddIfAlive(particles, i, _start + i / static_cast<double>(_rate));
    }
    const auto lastRound = static_cast<uint32_t>(_loop ? emitting / _duration : 0);
    for (auto round = static_cast<uint32_t>(_loop ? oldest / _duration : 0); round <= lastRound; ++round) {
        // Complemented numbers count down from the top of the range, apart from the steady
        // stream's, which count up from 0.
        for (int i = 0; i < _burst; ++i)
            AddIfAlive(particles, ~(round * _burst + i), _start + round * double{_duration});
    }
    return particles;
}

void ParticleEmitter::AddIfAlive(std::vector<Particle>& particles, uint32_t number, double birth) const {
    // The start time in the seed makes each run differ. Later draws must keep their order, or
    // particles would change their paths.
    Scramble chance(number + static_cast<uint32_t>(std::fmod(_start * 1000, 1e9)));
    const auto age = static_cast<float>(Time::PreciseNow() - birth);
    const float progress = age / chance.Between(_lifetime);
    // Written this way to reject NaN as well, which a zero lifetime gives at age zero.
    if (!(progress < 1)) return;
    const Vec3 origin = Object()->PointToWorld(chance.InCube() * _area * 0.5f);
    // The square root spreads headings evenly over the cone instead of crowding its axis.
    const Quat heading = FromEuler(Vec3{_spread * std::sqrt(chance.Next()), 360 * chance.Next(), 0});
    const Vec3 velocity = Object()->Rotation() * heading * Axis::Up * chance.Between(_speed);
    Color color = Lerp(_color, _endColor, progress);
    // Puffs would pop if they began at full strength.
    color.a *= Lerp(1.0f, Clamp01(progress * 8), _soft);
    particles.push_back({origin + velocity * age + Axis::Down * (_gravity * age * age / 2),
                         Lerp(_size.x, _size.y, progress) * chance.Between({0.8f, 1.2f}), color});
}

void ParticleEmitter::OnEnable() {
    Drawn::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Drawn::OnDisable();
    Clear();
}

void ParticleEmitter::Describe(Fields& fields) {
    fields("rate", _rate);
    fields("burst", _burst);
    // `Particles` divides by the duration, so it may not be zero.
    if (auto duration = fields.Take("duration")) _duration = std::max(duration->AsFloat(), 0.01f);
    fields("loop", _loop);
    fields("playOnEnable", _playOnEnable);
    fields("lifetime", _lifetime);
    fields("speed", _speed);
    fields("size", _size);
    // Comes before `endColor`, so that a colour alone fades to its own transparent form and an
    // explicit end colour still wins.
    if (auto color = fields.Take("color")) {
        _color = color->As<Color>();
        _endColor = _color.WithAlpha(0);
    }
    fields("endColor", _endColor);
    fields("spread", _spread);
    fields("area", _area);
    fields("gravity", _gravity);
    fields("soft", _soft);
    fields.Operation("Play", this, &ParticleEmitter::Play);
    fields.Operation("Stop", this, &ParticleEmitter::Stop);
}

} // namespace Engine
