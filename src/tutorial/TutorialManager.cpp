/*
 * Leads the player through the tutorial steps and then the quests, one step at a time. Load picks
 * the starting point from two stored numbers, the step and the quest; after that each step calls
 * ActivateNextTutorial when it completes, which runs the next step, begins the quests or moves on
 * to the next quest. Every start goes through RunStep, which ends the previous step first. The
 * manager also holds the switches for furniture, computer and open/close panel that the steps use.
 */
#include "tutorial/TutorialManager.h"

#include "core/common/Helper.h"
#include "core/common/Logger.h"
#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/furniture/EnterableInteract.h"
#include "player/guide/NavArrowManager.h"
#include "service/day/TimeFlowManager.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/view/TutorialUI.h"

namespace Settings = Engine::Settings;

namespace {

/// The tutorial's box shows above everything, the quests' below the windows and toasts.
constexpr int TUTORIAL_SORTING_ORDER = 32766, QUEST_SORTING_ORDER = 9;
/// The steps before this one bring their own hints, and the numbering starts after them.
constexpr int FIRST_NUMBERED_STEP = 2;
constexpr float LAST_MESSAGE_SECONDS = 3;

// Looked up on every call; a missing HUD and a HUD without a box both log a warning and give null,
// which callers must check.
TutorialUI* MessageBox() {
    const InGameUI* hud = UIManager::InGameUI();
    TutorialUI* box = hud ? hud->TutorialUI() : nullptr;
    if (!box) Logger::LogWarning("The HUD has no tutorial box");
    return box;
}

void SetSortingOrder(int order) {
    if (TutorialUI* box = MessageBox()) box->SetCanvasSortingOrder(order);
}

Store& TheStore() {
    return *StoreManager::Instance()->Store();
}

bool HasFurniture() {
    // A type may have an entry with no pieces in it, so the entries themselves are checked and not
    // just their number.
    return std::ranges::any_of(TheStore().FurnitureTypeDict, [](const auto& type) { return !type.second.IsEmpty(); });
}

} // namespace

void TutorialManager::Load() {
    // Missing and negative values all become -1, which stands for no stored step.
    int step = std::max(Settings::GetInt(TutorialStepKey, -1), -1);
    const int quest = Settings::GetInt(QuestStepKey, -1);
    // A game that has lost only its step is not a new one, and gets no second starter pack.
    if (step < 0 && HasFurniture()) step = quest >= 0 ? TutorialCount() : 0;
    // ActivateTargetQuest does not touch this index, so a resumed quest depends on the value set
    // here.
    _currentTutorialIndex = step;
    if (step < 0) {
        // A quest reached after the save was wiped would cut the new tutorial short at its first restart.
        Settings::DeleteKey(QuestStepKey);
        GiveStarterPack();
        if (_skipTutorial) return SkipTutorial();
    } else if (quest >= 0) {
        SetSortingOrder(QUEST_SORTING_ORDER);
        return ActivateTargetQuest(quest);
    } else if (HaveQuestsBegun()) {
        // The quest's key is lost. With no step to resume, nothing would switch the furniture on again.
        return BeginQuests();
    }
    // Before the step runs, which may lead straight on to the quests.
    TimeFlowManager::Instance()->SetTimePause(true);
    SetSortingOrder(TUTORIAL_SORTING_ORDER);
    // A new game still has -1 here and starts at step 0.
    ActivateTargetTutorial(std::max(step, 0));
}

int TutorialManager::GetCurrentIndex() const {
    // The tutorial gives its index from 0, the quests their number from 1: the first quest, at
    // index 0, gives 1.
    return IsProcessingTutorial() ? _currentTutorialIndex : _currentQuestIndex + 1;
}

bool TutorialManager::CheckBuyableIngredient(IngredientType type) const {
    return std::ranges::count(_currentBuyableIngredients, type) > 0;
}

void TutorialManager::SkipTutorial() {
    if (HaveQuestsBegun()) return;
    if (_currentStep) _currentStep->Skip();
    // The last step is still run, so that its own switches are applied.
    ActivateTargetTutorial(TutorialCount() - 1);
}

void TutorialManager::ActivateTargetTutorial(int index) {
    // A jump starts with everything switched off, and the step turns on what it lists.
    // ActivateNextTutorial does not do this, so in normal play a step builds on the switches left
    // by those before it.
    ActivateAllFurnitures(false);
    if (index < 0 || index >= TutorialCount()) return Logger::Log("There is no such tutorial step");
    RunTutorialStep(index, true);
}

void TutorialManager::ActivateTargetQuest(int index) {
    if (index < 0 || index >= std::ssize(_quests)) return Logger::Log("There is no such quest");
    // Index and key are set before the run, because a quest whose goal is already met starts its
    // successor from inside RunStep. Written afterwards, they would overwrite the successor's.
    _currentQuestIndex = index;
    Settings::SetInt(QuestStepKey, index);
    RunStep(*_quests[index], index + 1, false);
}

void TutorialManager::ActivateNextTutorial() {
    if (HaveQuestsBegun()) return ActivateNextQuest();
    if (!IsProcessingTutorial()) return BeginQuests();
    const int next = _currentTutorialIndex + 1;
    // A step that is not to be saved leaves the older number in place: if step 3 was stored and
    // step 4 is not, a restart resumes at step 3.
    RunTutorialStep(next, _tutorials[next]->SaveStep());
}

void TutorialManager::ActivateNextQuest() {
    if (_currentQuestIndex + 1 < std::ssize(_quests)) return ActivateTargetQuest(_currentQuestIndex + 1);
    ShowMessage(_currentQuestIndex + 1, "Complete All Quests!!", false);
    // The closing message stays for a few seconds and is then replaced by an empty text with the
    // number -1.
    StartRoutine(Common::Helper::Routine::WaitRoutine(LAST_MESSAGE_SECONDS, [] { ShowMessage(-1, "", false); }));
}

void TutorialManager::RunTutorialStep(int index, bool isStored) {
    _currentTutorialIndex = index;
    if (isStored) Settings::SetInt(TutorialStepKey, index);
    // Index 2 is shown as number 1. Indexes 0 and 1 give -1 and 0, for which RunStep writes no
    // message.
    RunStep(*_tutorials[index], index - FIRST_NUMBERED_STEP + 1, true);
}

void TutorialManager::RunStep(TutorialBase& step, int number, bool isTutorial) {
    // A step that has completed is merely deactivated by this; one still in progress is cleaned up
    // before the new one sets itself up.
    if (_currentStep) _currentStep->Skip();
    // Set before the run, which may already lead on to the next step and store that one here.
    _currentStep = &step;
    step.Run([&] {
        if (number > 0 && step.Type() == TutorialType::Default) ShowMessage(number, step.TutorialContext(), isTutorial);
    });
}

void TutorialManager::BeginQuests() {
    SetSortingOrder(QUEST_SORTING_ORDER);
    // An index equal to the count lies past the last step. It is stored as well, so that a restart
    // does not repeat the tutorial.
    _currentTutorialIndex = TutorialCount();
    Settings::SetInt(TutorialStepKey, _currentTutorialIndex);
    Settings::SetInt(QuestStepKey, 0);
    NavArrowManager::Instance()->InitNavArrows();
    ActivateTargetQuest(0);
    // Ends the pause that Load set for the tutorial, once the first quest has been started.
    TimeFlowManager::Instance()->SetTimePause(false);
}

void TutorialManager::ActivateFurnitures(bool isEnable, FurnitureType type) {
    // Trash cans have a switch of their own in the store, used in addition to the loop below.
    if (type == FurnitureType::TrashCan) TheStore().ActivateTrashCans(isEnable);
    const EnterableInteract* docking = EnterableInteract::Current();
    for (const auto& [id, piece] : TheStore().GetFurnitureDictionary(type)) {
        // The trigger of a station in use or in the hands would shield what the player aims at. It comes back on
        // by itself afterwards.
        const bool isInUse = piece->IsMoving() || (docking && docking->Furniture() == piece);
        // Only switching on is held back for a piece in use; with isEnable false the condition
        // holds whatever its state, so switching off reaches it too.
        if (piece->TriggerCollider() && !(isEnable && isInUse)) piece->TriggerCollider()->SetEnabled(isEnable);
        piece->SetTriggers(isEnable);
        if (auto* stand = dynamic_cast<CookingStand*>(piece.Get())) stand->EnableContainers();
    }
}

void TutorialManager::ActivateAllFurnitures(bool isEnable) {
    ActivateComputer(isEnable);
    ActivateOpenClosePanel(isEnable);
    using enum FurnitureType;
    // Only these types are switched; other furniture keeps its state.
    for (FurnitureType type : {TrashCan, CookingStand, Counter, PickupDesk, TableForTwo})
        ActivateFurnitures(isEnable, type);
}

void TutorialManager::ActivateOpenClosePanel(bool isEnable) {
    TheStore().ActivateOpenCloseHandler(isEnable);
}

void TutorialManager::ActivateComputer(bool isEnable) {
    TheStore().ActivateComputer(isEnable);
}

void TutorialManager::ShowMessage(int number, const std::string& context, bool isTutorial) {
    // Without a box the message is dropped, and MessageBox has logged the warning.
    if (TutorialUI* box = MessageBox()) box->SetTutorialMessage(number, context, isTutorial);
}

void TutorialManager::Describe(Fields& fields) {
    fields("_tutorials", _tutorials);
    fields("_quests", _quests);
    fields("_starterFurnitures", _starterFurnitures);
    fields("_starterIngredients", _starterIngredients);
    fields("_ingredientBoxType", _ingredientBoxType);
    fields("_starterIngredientBoxPoint", _starterIngredientBoxPoint);
    fields("_skipTutorial", _skipTutorial);
}
