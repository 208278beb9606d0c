#pragma once

#include "engine/ui/Toggle.h"
#include "shop/computer/Widgets.h"

namespace Game::Computer {

/// The panel of one of the computer's tabs. It fades in, and takes touches only once it has.
class TabView : public Component {
public:
    /// One list of cards with the sub-tab that shows it.
    struct ViewComponent {
        Ref<Engine::UiGroup> Group;
        Ref<SceneObject> RectTransform;
        Ref<Engine::Image> Image;
        Ref<Engine::Toggle> Toggle;

        void Show(bool isChosen) const;
        /// Each tab has its own names for the four fields.
        void DescribeAs(Fields& fields, const char* group, const char* parent, const char* image, const char* toggle);
    };

    void Open();
    void Close();

    void Describe(Fields& fields) override;

private:
    Ref<Engine::UiGroup> _group;
};

/// A tab whose sub-tabs are named by `MenuType`. A toggle that is none of theirs chooses `Fallback`.
template <class MenuType, MenuType Fallback>
class SubTabView : public TabView {
public:
    void Init(Action<MenuType> changeAction) { _changeAction = std::move(changeAction); }

    void OnChangeAction(MenuType type) {
        _changeAction(type);
        PlayClick();
        for (const auto& [listed, list] : _viewComponents) list.Show(listed == type);
    }

    void OnValueChanged(Engine::Toggle* toggle) {
        if (!toggle->IsOn()) return;
        const auto chosen =
            std::ranges::find_if(_viewComponents, [&](auto& entry) { return entry.second.Toggle == toggle; });
        OnChangeAction(chosen != _viewComponents.end() ? chosen->first : Fallback);
    }

protected:
    OrderedMap<MenuType, ViewComponent> _viewComponents;

private:
    Action<MenuType> _changeAction;
};

} // namespace Game::Computer
