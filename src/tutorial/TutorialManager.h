#pragma once

#include <string>

#include "core/common/Enums.h"
#include "core/game/Singleton.h"

class CookingStand;
class TutorialBase;

/// Gives a new game its starter pack, then leads it through the tutorial's steps and the quests, one at a time.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* TutorialStepKey = "TutorialStep";
    static constexpr const char* QuestStepKey = "QuestStep";

    struct StarterIngredient {
        int Amount = 0;
        Common::Enums::IngredientType IngredientType = Common::Enums::IngredientType::None;

        void Describe(Fields& fields);
    };

    /// Starts or resumes the sequence, once the saved game is back.
    void Load();

    /// True before and during every tutorial step but the last.
    bool IsProcessingTutorial() const { return _currentTutorialIndex < TutorialCount() - 1; }
    /// The tutorial step's index, or from the last step on the quest's number. -1 while the starter pack is given.
    int GetCurrentIndex() const;
    /// The step or quest that was activated last; null if none was.
    TutorialBase* CurrentStep() const { return _currentStep; }
    bool HaveQuestsBegun() const { return _currentTutorialIndex >= TutorialCount(); }

    /// What the cart accepts during the tutorial.
    bool CheckBuyableIngredient(IngredientType type) const;
    void SetBuyableIngredients(std::vector<IngredientType> types) { _currentBuyableIngredients = std::move(types); }
    /// Whether ingredient boxes delivered during the tutorial get a guide arrow.
    bool MakeNavArrowForBox() const { return _makeNavArrowForBox; }
    void SetNavArrowForBox(bool makeArrow) { _makeNavArrowForBox = makeArrow; }

    /// Jumps to the last tutorial step; nothing once the quests have begun.
    void SkipTutorial();
    /// With all key furniture switched off but for what that step switches on.
    void ActivateTargetTutorial(int index);
    void ActivateTargetQuest(int index);
    void ActivateNextTutorial();
    void ActivateNextQuest();

    // What is switched off takes neither the focus nor taps.
    void ActivateFurnitures(bool isEnable, FurnitureType type);
    void ActivateAllFurnitures(bool isEnable);
    void ActivateOpenClosePanel(bool isEnable);
    void ActivateComputer(bool isEnable);

    /// Writes the HUD's message box; a negative number hides it.
    static void ShowMessage(int number, const std::string& context, bool isTutorial);

    void Describe(Fields& fields) override;

private:
    int TutorialCount() const { return static_cast<int>(_tutorials.size()); }
    void RunTutorialStep(int index, bool isStored);
    void RunStep(TutorialBase& step, int number, bool isTutorial);
    void BeginQuests();

    void GiveStarterPack();
    void SetFurnitures();
    void SetIngredients();
    void SetBoxes();

    std::vector<Ref<TutorialBase>> _tutorials, _quests;
    std::vector<FurnitureType> _starterFurnitures;
    /// They go into the starter pack's cooking stand.
    std::vector<StarterIngredient> _starterIngredients;
    std::vector<IngredientType> _ingredientBoxType;
    Vec3 _starterIngredientBoxPoint;
    bool _skipTutorial = false;

    Ref<CookingStand> _startingCookingStand;
    std::vector<IngredientType> _currentBuyableIngredients;
    int _currentTutorialIndex = -1;
    int _currentQuestIndex = 0;
    Ref<TutorialBase> _currentStep;
    bool _makeNavArrowForBox = false;
};
