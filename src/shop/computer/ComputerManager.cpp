/*
 * Owns the computer's screen and model as one shared state and answers for both. Init builds the
 * screen, then the model from its parts, then loads, and sets _isInit last. Opening takes the tab
 * from the model to the view, while a tab chosen on the view comes back through OnChangeToggle to
 * the model. Calls made before the part they need exists do nothing or give false, null or 0.
 */
#include "shop/computer/ComputerManager.h"

#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Static.h"
#include "shop/computer/ComputerModel.h"
#include "shop/computer/ComputerView.h"

namespace Game::Computer {
namespace {

struct State {
    bool _isInit = false;
    Ref<ComputerView> _view;
    std::optional<ComputerModel> _model;
    EComputeMenuType _prevMenuType = EComputeMenuType::None;
};

State& Current() {
    return Engine::Static<State>();
}

} // namespace

void ComputerManager::Init() {
    State& computer = Current();
    // A failed view leaves _isInit false, so a later call tries again.
    if (computer._isInit || !CreateView()) return;
    const ComputerView& view = *computer._view;
    computer._model.emplace(view.StoreView(), view.ManageView(), view.PosView(), view.CartView());
    computer._model->Load();
    computer._isInit = true;
}

bool ComputerManager::CreateView() {
    Ref<ComputerView>& view = Current()._view;
    if (view) return true;
    // The qualified name is needed, since the member CreateView hides the namespace's function.
    view = Game::Computer::CreateView<ComputerView>(VIEW_PATH, nullptr, "ComputerCanvas");
    if (!view) return false;
    view->Init(&OnChangeToggle, &Close);
    view->Close();
    return true;
}

void ComputerManager::Open() {
    State& computer = Current();
    if (!computer._model || !computer._view) return;
    if (computer._isInit) SoundManager::Instance()->PlayFX(SoundId::PC_Beep, 0);
    InteractionLogger::LogInteraction(InteractionCategory::Computer, InteractionAction::Use);
    computer._view->Open(computer._model->ComputeMenuType());
}

void ComputerManager::Close() {
    if (ComputerView* view = Current()._view) view->Close();
}

void ComputerManager::AddCloseAction(bool isAdd, const Action<>& action) {
    if (ComputerView* view = Current()._view) view->AddCloseAction(isAdd, action);
}

void ComputerManager::OnChangeToggle(EComputeMenuType type) {
    State& computer = Current();
    // The model test comes first, so a toggle before the model exists does not alter
    // _prevMenuType. After that, going from None to a tab opens it, and the same tab again is
    // skipped.
    if (computer._model && std::exchange(computer._prevMenuType, type) != type) computer._model->Open(type);
}

bool ComputerManager::IsClickable() {
    const State& computer = Current();
    return computer._isInit && computer._view && computer._view->IsOpened();
}

void ComputerManager::OpenMenuIndividual(FoodType type) {
    if (auto& model = Current()._model) model->OpenMenuIndividual(type);
}

const SpriteStorage* ComputerManager::GetSpriteStorage() {
    const ComputerView* view = Current()._view;
    return view ? view->SpriteStorage() : nullptr;
}

float ComputerManager::GetFoodPrice(FoodType type) {
    // Tests the model rather than _isInit, so prices can already be asked for while the model is
    // loading.
    const auto& model = Current()._model;
    return model ? model->GetFoodPrice(type) : 0;
}

int ComputerManager::GetIngredientCountInBox(IngredientType type) {
    const auto& model = Current()._model;
    return model ? model->GetIngredientCountInBox(type) : 0;
}

} // namespace Game::Computer
