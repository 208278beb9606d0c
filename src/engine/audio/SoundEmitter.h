#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. Data: clip, volume, pitch, loop, playOnCreate, and "falloff": [near, far], the metres
/// from the camera between which it fades to silence. Without a falloff it sounds the same everywhere.
class SoundEmitter : public Component {
public:
    const AudioClip& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const AudioClip& clip);
    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// 2 is an octave up and twice as fast.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Acted on before the first frame, so that any creation hook may still change it.
    void SetPlayOnCreate(bool playOnCreate) { _playOnCreate = playOnCreate; }

    /// From the beginning, cutting off what it was playing. Nothing without a clip or while switched off.
    void Play();
    void Stop();
    /// Goes by the frame clock, so it is the same with and without a sound device.
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

    // For the audio system.
    void JoinOutput();
    void Steer() const;

protected:
    void OnStart() override;
    void OnDisable() override { Stop(); }

private:
    /// Seconds into the clip.
    double Position() const;
    /// Notes the position, before a change to how it advances.
    void Rebase();

    AudioClip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnCreate = false;
    Vec2 _falloff;

    bool _started = false;
    double _basePosition = 0;
    double _baseTime = 0;
    uint64_t _voice = 0;
};

} // namespace Engine
