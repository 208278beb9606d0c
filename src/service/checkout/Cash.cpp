/*
 * Shows the one bundle of notes that fits the amount. `Active` does not hide an earlier bundle, so
 * `InActive` has to run between two uses.
 */
#include "service/checkout/Cash.h"

#include "core/common/Collections.h"
#include "engine/assets/Fields.h"

void Cash::Describe(Fields& fields) {
    PaymentProp::Describe(fields);
    fields("_type", _type);
    fields("_cashObjects", _cashObjects);
}

void Cash::Active() {
    constexpr std::array classLimits{5.0f, 10.0f, 20.0f, 50.0f};
    // An amount equal to a limit falls in the higher class: 4.99 gives 0, 5 gives 1, 20 gives 3,
    // and 50 or more gives 4.
    const auto amountClass = static_cast<int>(std::ranges::upper_bound(classLimits, _cashAmount) - classLimits.begin());
    SceneObject* bundle = nullptr;
    if (!Util::CollectionExtensions::TryGetValue(_cashObjects, amountClass, bundle) || !bundle) return;
    bundle->SetActive(true);
    Object()->SetActive(true);
}

void Cash::InActive() {
    Object()->SetActive(false);
    for (SceneObject* bundle : _cashObjects)
        if (bundle) bundle->SetActive(false);
}
