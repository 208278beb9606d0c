#pragma once

#include "core/game/Singleton.h"
#include "engine/render/Gradient.h"

namespace Engine {
class Material;
class Sun;
} // namespace Engine

/// The game clock, which also moves the sun and the sky. Times are game minutes since midnight.
class TimeFlowManager : public Singleton<TimeFlowManager> {
public:
    /// A day begins; the argument is its index.
    Event<int> OnOpen;
    Event<> OnClose;
    /// Hours and minutes, once for each new minute.
    Event<int, int> OnTimeUpdated;
    Event<> OnSkipToMorning;

    void Describe(Fields& fields) override;

    /// True from closing time until the next morning.
    bool CheckClosingTime() const;
    /// Begins the next day with the clock standing still.
    void SkipToMorning();
    void SetTimePause(bool isPaused) { _isTimePaused = isPaused; }
    void SetTimeSpeed(float minutesPerSecond) { _timeSpeed = minutesPerSecond; }

    bool IsTimePaused() const { return _isTimePaused; }
    float CurrentTimeInMinutes() const { return _currentTimeInMinutes; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void UpdateHandler();
    void SetDay();
    void SetTime();
    void HandleClosingTime();
    void CalculateCurrentTime();
    void UpdateDirectionalLightRotation();
    void UpdateDirectionalLightColorAndExposure(float dayFraction);
    void UpdateSkyboxRotation();

    float _dayDurationInMinutes = 1440;
    float _timeSpeed = 2.4f;
    float _openingTime = 540;
    float _closingTime = 1260;
    bool _isTimePaused = false;
    float _currentTimeInMinutes = 0;
    int _currentHours = 0;
    int _currentMinutes = 0;
    int _currentDays = 0;
    int _prevCurrentMinutes = -1;

    Ref<Engine::Sun> _directionalLight;
    Ref<SceneObject> _directionalLightTransform;
    /// By the fraction of the day.
    Engine::Gradient _directionalLightColor;
    Vec3 _morningRotation{30, 0, 0}, _noonRotation{90, 0, 0}, _eveningRotation{150, 0, 0}, _nightRotation{270, 0, 0};
    float _dayExposure = 1;
    float _nightExposure = 0;
    Ref<Engine::Material> _skyboxMaterial;
    /// Degrees a second.
    float _skyboxRotateSpeed = 1;
    float _skyboxCurrentRotation = 12;
};
