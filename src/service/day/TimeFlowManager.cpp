/*
 * Advances a clock of game minutes on GameManager updates and derives the hour, the light and the
 * sky from that one number. OnEnable loads the saved day and time, and OnStart runs the first
 * tick. At closing time the clock is pinned and paused before OnClose goes out; SkipToMorning
 * later sets it to the opening time of the next day. A tick saves the time when the minute has
 * changed, not on each frame.
 */
#include "service/day/TimeFlowManager.h"

#include "core/game/GameManager.h"
#include "core/save/DataManager.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sky.h"
#include "engine/render/Sun.h"
#include "engine/scene/Time.h"
#include "player/Player.h"

void TimeFlowManager::Describe(Fields& fields) {
    fields("_dayDurationInMinutes", _dayDurationInMinutes);
    fields("_timeSpeed", _timeSpeed);
    fields("_openingTime", _openingTime);
    fields("_closingTime", _closingTime);
    fields("_isTimePaused", _isTimePaused);
    fields.Required("_directionalLight", _directionalLight);
    fields("_morningRotation", _morningRotation);
    fields("_noonRotation", _noonRotation);
    fields("_eveningRotation", _eveningRotation);
    fields("_nightRotation", _nightRotation);
    fields("_directionalLightColor", _directionalLightColor);
    fields("_dayExposure", _dayExposure);
    fields("_nightExposure", _nightExposure);
    fields("_skyboxRotateSpeed", _skyboxRotateSpeed);
    fields("_skyboxCurrentRotation", _skyboxCurrentRotation);
    fields("OnSkipToMorning", OnSkipToMorning);
}

void TimeFlowManager::OnCreate() {
    _directionalLightTransform = _directionalLight->Object();
    if (Engine::Sky* sky = Engine::Sky::Current()) _skyboxMaterial = &sky->Material();
}

void TimeFlowManager::OnEnable() {
    GameManager::Instance()->OnUpdate.Add(this, &TimeFlowManager::UpdateHandler);
    SetDay();
}

void TimeFlowManager::OnStart() {
    SetTime();
}

void TimeFlowManager::OnDisable() {
    GameManager::Instance()->OnUpdate.Remove(this, &TimeFlowManager::UpdateHandler);
}

void TimeFlowManager::UpdateHandler() {
    if (!_isTimePaused) SetTime();
}

// Runs on each enabling. With the default times a saved 0 starts at 540, while a saved 1300 is cut
// to 1260 and closes the day on the first tick.
void TimeFlowManager::SetDay() {
    const Player& player = *Player::Current();
    _currentDays = player.GetDay();
    // A time beyond the closing window would never reach it, and the day would have no end.
    _currentTimeInMinutes = player.GetTime() <= 0 ? _openingTime : std::min(player.GetTime(), _closingTime);
    OnOpen(_currentDays);
}

// The window is as wide as one second of clock time: at the default speed it runs from 1260 to
// just below 1262.4, so a frame shorter than a second cannot step over it.
bool TimeFlowManager::CheckClosingTime() const {
    return _currentTimeInMinutes >= _closingTime && _currentTimeInMinutes < _closingTime + _timeSpeed;
}

void TimeFlowManager::SetTime() {
    if (!_isTimePaused) _currentTimeInMinutes += Engine::Time::Delta() * _timeSpeed;
    CalculateCurrentTime();
    if (CheckClosingTime()) HandleClosingTime();

    UpdateDirectionalLightRotation();
    UpdateDirectionalLightColorAndExposure(_currentTimeInMinutes / _dayDurationInMinutes);
    UpdateSkyboxRotation();

    if (_currentMinutes == _prevCurrentMinutes) return;
    DataManager::Save(PlayerDataType::Time, _currentTimeInMinutes);
    OnTimeUpdated(_currentHours, _currentMinutes);
    _prevCurrentMinutes = _currentMinutes;
}

void TimeFlowManager::CalculateCurrentTime() {
    const int wholeMinutes = static_cast<int>(_currentTimeInMinutes);
    _currentHours = wholeMinutes / 60;
    _currentMinutes = wholeMinutes % 60;
}

void TimeFlowManager::HandleClosingTime() {
    _currentTimeInMinutes = _closingTime;
    // The hour was derived before the clock was pinned: 1261.2 gave 21:01, and this makes it
    // 21:00.
    CalculateCurrentTime();
    _isTimePaused = true;
    OnClose();
}

void TimeFlowManager::SkipToMorning() {
    ++_currentDays;
    _currentTimeInMinutes = _openingTime;
    // Paused first, or SetTime would add a frame to the opening time.
    _isTimePaused = true;
    SetTime();
    OnOpen(_currentDays);

    Player::Current()->SetDay(_currentDays);
    DataManager::Save(PlayerDataType::Day, _currentDays);
    // SetTime may have skipped this: 1260 and 540 both fall on minute 0, which looks to it like no
    // change.
    DataManager::Save(PlayerDataType::Time, _openingTime);
    OnTimeUpdated(_currentHours, _currentMinutes);
}

void TimeFlowManager::UpdateDirectionalLightRotation() {
    // Night stands at both ends, so four blends cover the day. At 540 of 1440 minutes quarters is
    // 1.5, halfway from morning to noon; at 1440 the clamp keeps quarter at 3 and the blend
    // reaches night fully.
    const std::array poses{_nightRotation, _morningRotation, _noonRotation, _eveningRotation, _nightRotation};
    const float quarters = 4 * _currentTimeInMinutes / _dayDurationInMinutes;
    const int quarter = std::clamp(static_cast<int>(quarters), 0, 3);
    _directionalLightTransform->SetRotation(Engine::Slerp(Engine::FromEuler(poses[quarter]),
                                                          Engine::FromEuler(poses[quarter + 1]),
                                                          quarters - static_cast<float>(quarter)));
}

void TimeFlowManager::UpdateDirectionalLightColorAndExposure(float dayFraction) {
    _directionalLight->SetColor(_directionalLightColor.Evaluate(dayFraction));
    if (_skyboxMaterial)
        _skyboxMaterial->SetFloat("_Exposure", Engine::Lerp(_dayExposure, _nightExposure, dayFraction));
}

void TimeFlowManager::UpdateSkyboxRotation() {
    if (!_skyboxMaterial) return;
    _skyboxCurrentRotation = std::fmod(_skyboxCurrentRotation + _skyboxRotateSpeed * Engine::Time::Delta(), 360.0f);
    _skyboxMaterial->SetFloat("_Rotation", _skyboxCurrentRotation);
}
