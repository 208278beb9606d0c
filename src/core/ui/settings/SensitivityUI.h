#pragma once

#include <optional>
#include <string>

#include "core/Types.h"

namespace Engine {
class Slider;
class TextField;
} // namespace Engine

/// The look sensitivity as a share of its range, on a slider and in a text field that follow each other.
class SensitivityUI : public Component {
public:
    void OnValidateSlider();
    void OnValidateInputField();
    /// Stores the share that the text field shows.
    void Save();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowShare(float share);
    /// Tells the player when the field holds no number.
    std::optional<float> ReadShare() const;

    Ref<Engine::TextField> _inputField;
    Ref<Engine::Slider> _slider;
    float _minSliderValue = 0.01f;
    float _minSensitivity = 0;
    float _maxSensitivity = 0;
    std::string _minSensitivityText;
    bool _UpdatingOnScript = false;
};
