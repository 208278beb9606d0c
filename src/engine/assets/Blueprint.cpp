/*
 * Expands scene and template files into trees of Blueprints, with no template, parameter, grid or
 * override left to resolve. Expand loads a template, fills its parameters into a copy of the JSON
 * and passes that to Apply, which lays one JSON object over one Blueprint. Apply goes back to
 * Expand for a nested template and calls itself for children, grid items and overrides. Later
 * layers win: first the template, then the object's own entries, then its overrides. Components
 * stay plain JSON here.
 */
#include "engine/assets/Blueprint.h"

#include "engine/app/Platform.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

// The first file counts as 0 and each template inside another adds 1, so the 25th level is
// refused. This is what ends a template that refers to itself, directly or through others.
constexpr int MaxNesting = 24;

/// A text that is just "{{name}}" becomes the parameter's value; inside a longer text it is spelt out.
/// Keys take parameters too, so that a template can leave a component's type open.
void Substitute(Json& json, const Json& params) {
    if (json.is_object()) {
        // Keys of a JSON object cannot be changed in place, so a new object is built and the items
        // are moved over.
        Json filled = Json::object();
        for (auto& [name, item] : json.get_ref<Json::object_t&>()) {
            Json key = name;
            Substitute(key, params);
            Substitute(item, params);
            // A key that became a number or other value is written out as JSON, so 3 gives "3". If
            // two keys turn out equal, the later one replaces the earlier.
            filled[key.is_string() ? key.get<std::string>() : key.dump()] = std::move(item);
        }
        json = std::move(filled);
        return;
    }
    if (json.is_array()) {
        for (Json& item : json) Substitute(item, params);
        return;
    }
    if (!json.is_string() || json.get_ref<std::string&>().find("{{") == std::string::npos) return;
    for (const auto& [name, value] : params.get_ref<const Json::object_t&>()) {
        std::string mark = "{{" + name + "}}";
        std::string& text = json.get_ref<std::string&>();
        if (text == mark) {
            // The value keeps its type: "{{size}}" with 2 becomes the number 2, while
            // "box{{size}}" becomes the text "box2".
            json = value;
            return;
        }
        std::string spelt = value.is_string() ? value.get<std::string>() : value.dump();
        // The search goes on behind the inserted text, so a value that contains its own mark
        // cannot loop forever.
        for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + spelt.size()))
            text.replace(at, mark.size(), spelt);
    }
}

/// Applies the objects of one file to blueprints.
class Expander {
public:
    Expander(std::string file, int nesting) : _file(std::move(file)), _nesting(nesting) {}

    static Blueprint Expand(std::string_view path, const Json& arguments, int nesting) {
        Value file = Resources::Data(path);
        if (!file.IsObject()) file.Fail("expected an object");
        if (nesting > MaxNesting) file.Fail("the template contains itself");
        Json json = file.Raw();
        Json params = json.value("params", Json::object());
        if (!params.is_object()) file["params"].Fail("expected an object");
        // The file's "params" both declares the names and gives their defaults. An argument with
        // an undeclared name is an error, which catches misspellings.
        for (const auto& [name, value] : arguments.items()) {
            if (!params.contains(name)) file.Fail("there is no parameter '" + name + "'");
            params[name] = value;
        }
        // Removed before Apply, which would otherwise store it as a property of the object.
        json.erase("params");
        Substitute(json, params);

        Blueprint blueprint;
        Expander(file.Origin().file, nesting).Apply(json, blueprint, "");
        // The last part of the path serves as the name: "templates/props/crate" gives "crate".
        // Without a slash, rfind's npos plus 1 wraps to 0 and the whole path is used.
        if (blueprint.name.empty()) blueprint.name = path.substr(path.rfind('/') + 1);
        return blueprint;
    }

    // Lays json over whatever the object already holds. The same code thus builds a new object,
    // restates an inherited child and carries out an override. parentPath only serves error
    // messages.
    void Apply(const Json& json, Blueprint& object, const std::string& parentPath) const {
        DataOrigin origin{.file = _file, .root = &json};
        Value node(json, origin);
        if (!node.IsObject()) node.Fail("below '" + parentPath + "': expected an object");
        // The name is settled before the template is loaded, because loading replaces the whole
        // object, its name included. A name given here or held before therefore outlives the
        // template's own.
        std::string name = node.Get("name", object.name);
        std::string path = parentPath.empty() ? name : parentPath + '/' + name;
        if (!path.empty()) origin.file += ": " + path;

        if (node.Has("template")) object = FromTemplate(node);
        if (!name.empty()) object.name = name;
        object.file = object.file.empty() || object.file == _file ? _file : _file + " over " + object.file;

        for (const auto& [key, value] : node.AsObject()) {
            // "with" belongs to a template; on an object without one it falls through and is kept
            // as a property.
            if (key == "name" || key == "template" || key == "only" || (key == "with" && node.Has("template")))
                continue;
            if (key == "components")
                for (const auto& [type, fields] : value.AsObject())
                    SetComponent(object, std::string(type), fields.Raw());
            else if (key == "children")
                AddChildren(value, object, path);
            else if (key == "grid")
                AddGrid(value, object, path);
            else if (const auto* shorthand = ComponentTypes::FindShorthand(key))
                SetComponent(
                    object, shorthand->type,
                    shorthand->field.empty() || value.IsNull() ? value.Raw() : Json{{shorthand->field, value.Raw()}});
            else if (key != "overrides")
                object.properties[std::string(key)] = value.Raw();
        }
        // Overrides come last, whatever their place in the file, because they may target children
        // that the template, "children" or "grid" has just added.
        if (node.Has("overrides"))
            for (const auto& [target, change] : node["overrides"].AsObject())
                Apply(change.Raw(), Descendant(object, target, change), path);
    }

    void AddChildren(const Value& list, Blueprint& parent, const std::string& path) const {
        // Only what a template brought can be restated; namesakes within one list are separate objects.
        auto inherited = std::ssize(parent.children);
        for (const Value& child : list.AsList()) {
            // Checked before the run's kind is looked at, so a wrong word fails in every run and
            // not just in a developer's.
            if (child.Has("only") && child["only"].AsString() != "dev") child["only"].Fail("expected \"dev\"");
            if (child.Has("only") && !Platform::IsDeveloperRun()) continue;
            // Worked out anew for each child, since appending may move the vector's storage. The
            // count stays right because children are only added at the end.
            auto end = parent.children.begin() + inherited;
            auto same =
                std::find_if(parent.children.begin(), end,
                             [name = child.Get("name", std::string())](auto& other) { return other.name == name; });
            Apply(child.Raw(), same != end ? *same : parent.children.emplace_back(), path);
        }
    }

private:
    Blueprint FromTemplate(const Value& node) const {
        std::string path = TemplatePath(node["template"].AsString());
        if (path.empty()) node["template"].Fail("there is no template '" + node["template"].AsString() + "'");
        return Expand(path, node.Has("with") ? node["with"].Raw() : Json::object(), _nesting + 1);
    }

    // Fields are merged by the rules of JSON Merge Patch: {"a": 1, "b": 2} patched with {"b":
    // null, "c": 3} gives {"a": 1, "c": 3}. Lists are not merged but replaced whole. Null for the
    // entire component removes it, which is how an object drops one that its template brought.
    static void SetComponent(Blueprint& object, const std::string& type, const Json& fields) {
        if (fields.is_null())
            object.components.erase(type);
        else
            object.components[type].merge_patch(fields);
    }

    void AddGrid(const Value& grid, Blueprint& parent, const std::string& path) const {
        Vec3 count{1}, step;
        bool centered = true;
        Fields fields(grid);
        fields("count", count);
        fields("step", step);
        fields("centered", centered);
        std::optional<Value> item = fields.Take("item");
        fields.Finish();

        // Half the span is taken back from the origin: 3 columns with a step of 2 span 4, so the x
        // handed to Flat is -2.
        Vec3 first = centered ? Flat(step * (count - 1.0f) * -0.5f) : Vec3(0);
        int columns = static_cast<int>(count.x), rows = static_cast<int>(count.z);
        for (int i = 0; i < columns * rows * static_cast<int>(count.y); ++i) {
            Json json = item ? item->Raw() : Json::object();
            if (!json.is_object()) item->Fail("expected an object");
            // The item is copied for each cell, so the mark is still there for the next one. A
            // template with its own "index" parameter has already filled the mark in by now, and
            // every cell then gets that value.
            Substitute(json, {{"index", i}});
            // x runs fastest, then z, then y. With 3 columns and 2 rows, i = 7 is column 1, layer
            // 1, row 0.
            Vec3 position = first + step * Vec3(i % columns, i / (columns * rows), i / columns % rows);
            // Replaces any position that the item itself gives.
            json["position"] = {position.x, position.y, position.z};
            if (!json.contains("name")) json["name"] = std::to_string(i);
            Apply(json, parent.children.emplace_back(), path);
        }
    }

    // Follows names down from the root, "arm/hand" being the child "hand" of the child "arm".
    // Among namesakes the first is taken. The reference points into a children vector and holds
    // only until that vector grows.
    static Blueprint& Descendant(Blueprint& root, std::string_view path, const Value& asker) {
        Blueprint* at = &root;
        for (std::string_view step : Split(path, '/')) {
            auto child = std::ranges::find(at->children, step, &Blueprint::name);
            if (child == at->children.end()) asker.Fail("there is no such object to override");
            at = &*child;
        }
        return *at;
    }

    std::string _file;
    int _nesting;
};

} // namespace

Blueprint Blueprint::FromFile(std::string_view resourcePath) {
    return Expander::Expand(resourcePath, Json::object(), 0);
}

// A scene file is a list, not an object with parameters, so it is added straight to a nameless
// parent that has nothing to restate.
Blueprint Blueprint::FromScene(std::string_view resourcePath) {
    Value file = Resources::Data(resourcePath);
    Blueprint scene;
    Expander(file.Origin().file, 0).AddChildren(file, scene, "");
    return scene;
}

std::string TemplatePath(const std::string& name) {
    // The templates folder goes first: "crate" means "templates/crate" if that exists, and the
    // plain path "crate" otherwise.
    for (const std::string& path : {"templates/" + name, name})
        if (Resources::HasData(path)) return path;
    return {};
}

} // namespace Engine
