/*
 * Plays one clip and keeps its place by the clock, not by the mixer: a base position plus the time
 * since then, times the pitch. Play sets the base, and JoinOutput starts a mixer voice from
 * wherever that position has got to, so an emitter can join a device late.
 */
#include "engine/audio/SoundEmitter.h"

#include "engine/assets/Fields.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.05f;
/// How much the far ear loses of a sound that is straight to one side.
constexpr float HeadShadow = 0.55f;

Mixer::Controls ControlsOf(const SoundEmitter& source, Vec2 falloff) {
    Mixer::Controls controls{source.Volume(), source.Volume(), source.Pitch(), source.Loop()};
    const Camera* camera = falloff.y > falloff.x ? Camera::Main() : nullptr;
    if (!camera) return controls;

    const Vec3 offset = source.Object()->Position() - camera->Object()->Position();
    const float distance = glm::length(offset);
    // Falls from 1 at the near distance to 0 at the far one and is squared below: with a falloff
    // of 2 to 10 and a distance of 4 it is 0.75, for a gain of 0.5625.
    const float nearness = Clamp01((falloff.y - distance) / (falloff.y - falloff.x));
    // From -1 on the left to 1 on the right. The floor of 1 avoids a division by zero and centres
    // a sound as it nears the camera.
    const float side = glm::dot(offset, camera->Object()->Right()) / std::max(distance, 1.0f);
    controls.left *= nearness * nearness * (1 - HeadShadow * std::max(side, 0.0f));
    controls.right *= nearness * nearness * (1 - HeadShadow * std::max(-side, 0.0f));
    return controls;
}

} // namespace

void SoundEmitter::Describe(Fields& fields) {
    fields("clip", _clip);
    if (const auto volume = fields.Take("volume")) SetVolume(volume->AsFloat());
    if (const auto pitch = fields.Take("pitch")) SetPitch(pitch->AsFloat());
    fields("loop", _loop);
    fields("playOnCreate", _playOnCreate);
    fields("falloff", _falloff);
}

void SoundEmitter::OnStart() {
    if (_playOnCreate && !IsPlaying()) Play();
}

void SoundEmitter::SetClip(const AudioClip& clip) {
    if (clip == _clip) return;
    Stop();
    _clip = clip;
}

void SoundEmitter::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundEmitter::SetPitch(float pitch) {
    // Position applies the pitch to all the time since the base. Without a new base, 2 seconds
    // played at pitch 1 would become 4 on a change to 2.
    Rebase();
    _pitch = std::max(pitch, LowestPitch);
}

void SoundEmitter::SetLoop(bool loop) {
    Rebase();
    _loop = loop;
    // Steering stops with the frame clock, which may be a little ahead of the device.
    if (_started) Steer();
}

void SoundEmitter::Play() {
    Stop();
    if (!_clip || !Enabled() || !Object()->IsActive()) return;
    _started = true;
    _basePosition = 0;
    _baseTime = Time::PreciseNow();
    JoinOutput();
}

void SoundEmitter::Stop() {
    _started = false;
    if (const uint64_t voice = std::exchange(_voice, 0)) Audio::Output()->Stop(voice);
}

bool SoundEmitter::IsPlaying() const {
    return _started && (_loop || Position() < _clip.Length());
}

double SoundEmitter::Position() const {
    const double position = _basePosition + std::max(0.0, Time::PreciseNow() - _baseTime) * _pitch;
    return _loop ? std::fmod(position, _clip.Length()) : position;
}

void SoundEmitter::Rebase() {
    // A clip that has run out is marked as stopped here, so turning the loop on afterwards does
    // not revive it.
    _started = IsPlaying();
    if (!_started) return;
    _basePosition = Position();
    _baseTime = Time::PreciseNow();
}

void SoundEmitter::JoinOutput() {
    Mixer* mixer = Audio::Output();
    if (!mixer || _voice != 0 || !IsPlaying()) return;
    _voice = mixer->Start(_clip.Sound(), ControlsOf(*this, _falloff), Position());
    Audio::Follow(this);
}

void SoundEmitter::Steer() const {
    if (_voice != 0) Audio::Output()->Steer(_voice, ControlsOf(*this, _falloff));
}

} // namespace Engine
