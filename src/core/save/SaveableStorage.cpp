/*
 * Reads templates by save category, using each category's enum name as the field name; a listed
 * category gets a table entry regardless.
 */
#include "core/save/SaveableStorage.h"

#include "engine/assets/Fields.h"

void TemplateSrc::Describe(Fields& fields) {
    fields.Required("template", template_);
    fields("type", type);
    fields("id", id);
}

void SaveableStorage::Describe(Fields& fields) {
    using enum SaveCategories;
    for (SaveCategories category : {Furniture, Ingredient, Food, Tray, FurnitureBox, Packaging}) {
        fields(Engine::EnumName(category), templates[category]);
    }
}
