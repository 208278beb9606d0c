/*
 * Routes short messages to three separate view objects: one that slides in and out by itself, and
 * two that stay up until hidden. The settings and views sit in one shared Lines value, which
 * Initialised fills through Init before handing it out. A view that could not be created stays
 * null, and calls for its line then do nothing.
 */
#include "core/ui/toast/SimpleToastMessage.h"

#include "core/common/Logger.h"
#include "core/ui/toast/SimpleToastMessageItemView.h"
#include "core/ui/toast/SimpleToastMessageSettings.h"
#include "core/ui/toast/SimpleToastMessageView.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Scene.h"

namespace Util::SimpleTM {
namespace {

constexpr std::string_view SETTINGS_PATH = "SimpleTM/SimpleToastMessageSettings";

struct Lines {
    const SimpleToastMessageSettings* _settings = nullptr;
    Ref<SimpleToastMessageView> _view, _displayView, _displayItemView;
};

// The result tells whether there is a view after the attempt, so Init can chain the calls and stop
// at the first failure.
bool Create(Ref<SimpleToastMessageView>& view, std::string_view path) {
    if (const auto source = Engine::Template::Load(path))
        view = Engine::Scene::Instantiate(source)->Get<SimpleToastMessageView>();
    if (!view) Logger::LogError("A toast view cannot be created");
    return view;
}

Lines& Initialised() {
    SimpleToastMessage::Init();
    return Engine::Static<Lines>();
}

void DisplayOn(const SimpleToastMessageView* view, const std::string& message) {
    if (view && !message.empty()) view->ItemView().Display(message);
}

} // namespace

void SimpleToastMessage::Init() {
    Lines& lines = Engine::Static<Lines>();
    // Settings that were found mark Init as done, so a view that failed is not tried again; while
    // they are missing, each call looks for them anew.
    if (lines._settings) return;
    if (!Engine::Resources::HasData(SETTINGS_PATH)) return Logger::LogError("The toast settings are missing");
    lines._settings = Engine::Resources::Load<SimpleToastMessageSettings>(SETTINGS_PATH);
    if (!Create(lines._view, "SimpleTM/SimpleToastMessageView") ||
        !Create(lines._displayView, "SimpleTM/SimpleToastMessageDisplayView") ||
        !Create(lines._displayItemView, "SimpleTM/SimpleToastMessageDisplayItemView"))
        return;

    lines._view->Object()->SetActive(true);
    // Only the sliding view takes its look and offset from the settings; the two others keep their
    // template's and get just the sorting order.
    lines._view->Init(*lines._settings);
    for (SimpleToastMessageView* view : {lines._view, lines._displayView, lines._displayItemView})
        view->SetSortingOrder(lines._settings->_sortingOrder);
}

void SimpleToastMessage::Show(const std::string& message, Action<> onComplete) {
    const SimpleToastMessageView* view = Initialised()._view;
    if (view && !message.empty()) view->ItemView().Show(message, std::move(onComplete));
}

void SimpleToastMessage::Display(const std::string& message) {
    DisplayOn(Initialised()._displayView, message);
}

void SimpleToastMessage::Hide() {
    if (const SimpleToastMessageView* view = Initialised()._displayView) view->ItemView().Hide();
}

void SimpleToastMessage::DisplayItemView(const std::string& message) {
    DisplayOn(Initialised()._displayItemView, message);
}

void SimpleToastMessage::HideItemView() {
    if (const SimpleToastMessageView* view = Initialised()._displayItemView) view->ItemView().Hide();
}

} // namespace Util::SimpleTM
