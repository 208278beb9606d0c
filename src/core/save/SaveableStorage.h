#pragma once

#include <map>

#include "core/Types.h"
#include "core/common/Enums.h"
#include "engine/assets/Template.h"

/// A template from which saved objects could be made.
class ILoadableTemplate {
public:
    virtual ~ILoadableTemplate() = default;

    virtual void Load() = 0;
    virtual void LoadAll() = 0;
};

/// Saved objects come from the pools, so there is nothing for one of these to load.
struct TemplateSrc : ILoadableTemplate {
    void Describe(Fields& fields);
    void Load() override {}
    void LoadAll() override {}

    Engine::Template template_;
    int type = 0;
    int id = 0;
};

/// A settings asset that lists templates under the names of their `SaveCategories`.
struct SaveableStorage {
    using Table = std::map<SaveCategories, std::vector<TemplateSrc>>;

    void Describe(Fields& fields);

    Table templates;
};
