#pragma once

#include "kitchen/station/StationButton.h"
#include "kitchen/station/Timer.h"

class Cooker;
class CookerContainer;

/// The cook button and timer of one grill plate or fryer basket.
class CookTimer : public Timer {
public:
    void Describe(Fields& fields) override;

    /// The tap on the button: starts the batch, or says why not.
    void Cook();
    bool CanButtonCook() const;
    virtual bool IsCooking() const = 0;

    void UpdateButtonStatus() { _button.Show(CanButtonCook()); }
    void SetButtonColor(Color color) { _button.SetColor(color); }
    const StationButton& Button() const { return _button; }

    /// Closes the container to raw ingredients.
    void ChangeCategoryTypeToMain();
    /// The station's looped sound.
    void PlayCookingSound();

protected:
    /// {0} is the container's number, from 1.
    struct Messages {
        const char* alreadyCooking;
        const char* notCleared;
        const char* empty;
        const char* started;
    };

    explicit CookTimer(const Messages& messages) : _messages(messages) {}

    void OnEnable() override;
    void OnDisable() override;

    /// The timer has just been started.
    virtual void BeginCooking() = 0;

    virtual Cooker* Station() const = 0;
    /// Null when `index` names none.
    CookerContainer* Container() const;

private:
    /// Null when the batch may start.
    const char* Refusal() const;

    Messages _messages;
    /// The container's position in its station.
    int index = 0;
    StationButton _button;
};
