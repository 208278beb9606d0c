/*
 * Puts localized text on labels and keeps a shared list of label, key and arguments.
 * OnChangeLanguage walks that list to look each text up again, so callers need not repeat their
 * calls.
 */
#include "core/data/LocaleHelper.h"

#include "core/data/ExtensionMethod.h"
#include "engine/base/Static.h"
#include "engine/ui/Label.h"

namespace Localize {
namespace {

struct Entry {
    Engine::Ref<Engine::Label> label;
    std::string key;
    std::vector<std::string> arguments;
};

struct Labels : std::vector<Entry> {};

} // namespace

void LocaleHelper::Localize(Engine::Label* label, const std::string& key, const std::vector<std::string>& arguments) {
    if (!label || key.empty()) return;
    label->SetText(Statics::ExtensionMethod::Locale(key, arguments));

    Labels& labels = Engine::Static<Labels>();
    // A label is listed once, so filling it repeatedly does not make the list grow.
    if (std::ranges::none_of(labels, [label](const Entry& entry) { return entry.label == label; }))
        labels.push_back({label, key, arguments});
}

void LocaleHelper::OnChangeLanguage() {
    Labels& labels = Engine::Static<Labels>();
    // Empty references go first, because the loop below dereferences every entry that is left.
    std::erase_if(labels, [](const Entry& entry) { return !entry.label; });
    for (const Entry& entry : labels)
        entry.label->SetText(Statics::ExtensionMethod::Locale(entry.key, entry.arguments));
}

} // namespace Localize
