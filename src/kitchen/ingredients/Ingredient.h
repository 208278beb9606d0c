#pragma once

#include "kitchen/ingredients/ChangeTiming.h"
#include "player/interaction/PlaceableObject.h"

class IngredientPiecesController;

/// One pooled, carriable component of a food: a patty, a bun, a portion of fries, a cup. Cooking never changes one;
/// the station swaps the raw object for a cooked one.
class Ingredient : public PlaceableObject {
public:
    /// Take the stacked, contained or grabbed look.
    Event<> OnStackFood;
    Event<> OnContain;
    Event<> OnGrab;
    /// Undo that look.
    Event<> OnInitStack;
    Event<> OnInitGrab;
    Event<> OnInitContain;

    /// One of that kind from its pool, or null without such a pool.
    static Ingredient* FromPool(Common::Enums::IngredientCategoryType category, Common::Enums::IngredientType type,
                                SceneObject* parent = nullptr);

    void Describe(Fields& fields) override;
    /// Back to its pool and out of the store's registry.
    void Release() override;

    /// Puts it at a world pose under `parent`, at its own size and with every look undone.
    void InitPoolObject(Vec3 position, Quat rotation, SceneObject* parent);
    /// Flies to a pose under `parent`: part by part if it changes shape at that timing, else as one object.
    void PlaceWithChildren(ChangeTiming timing, Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                           float duration = -1, const Action<>& afterAction = {});
    /// Takes the contained look where it lies.
    void PlaceImmediatlyContain();
    void SetRigidbodyForPieces(bool isEnabled);
    /// Ends its flights where it is and undoes the stacked and the grabbed look.
    void ComeToRest();

    void StackIngredient() { OnStackFood(); }
    void Contain() { OnContain(); }
    void Grab() { OnGrab(); }
    void InitIngredientStack() { OnInitStack(); }
    void InitIngredientGrab() { OnInitGrab(); }

    Common::Enums::IngredientCategoryType CategoryType() const { return _categoryType; }
    Common::Enums::IngredientType Type() const { return _type; }
    bool Is(Common::Enums::IngredientCategoryType category, Common::Enums::IngredientType type) const {
        return _categoryType == category && _type == type;
    }
    /// In its own space.
    Engine::Bounds Bounds() const;
    IngredientPiecesController* PiecesControllerForContaining() const { return _piecesControllerForContaining; }
    const std::vector<Ref<IngredientPiece>>& Pieces() const { return _pieces; }

private:
    void ResetLook();

    Common::Enums::IngredientCategoryType _categoryType = Common::Enums::IngredientCategoryType::Sub;
    Common::Enums::IngredientType _type = Common::Enums::IngredientType::None;
    /// Its size in the world.
    float _initScale = 1;
    std::vector<ChangeTiming> _changeTimings;
    Ref<IngredientPiecesController> _piecesControllerForStacking;
    Ref<IngredientPiecesController> _piecesControllerForContaining;
    std::vector<Ref<IngredientPiece>> _pieces;
};
