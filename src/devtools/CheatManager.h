#pragma once

#include "core/Types.h"

/// What the developer panel's buttons do.
class CheatManager : public Component {
public:
    void AddMoney();
    void AddEnergy();
    void AddLevel();
    void AddExp();
    /// The running game goes on as it is, but keeps nothing more: the next start is a new game.
    void DeleteAllDatas();
    void SkipTutorial();

    void Describe(Fields& fields) override;
};
