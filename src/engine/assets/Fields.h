#pragma once

// How data becomes fields (docs/content.md). Include it in the .cpp that defines `Describe`.
// A type becomes readable by having `void Describe(Fields&)`, or a `Read(const Value&, T&)` in its namespace.

#include <optional>
#include <typeinfo>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/Value.h"
#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// A search for the operation that one entry of an event's data names.
struct Binding {
    std::string_view operation;
    /// The argument given in data, if any.
    std::optional<Value> with;
    /// The type of the event's own argument.
    const std::type_info* eventArgument;
    /// The result; it is passed the address of the event's argument.
    Action<const void*> call;

    static Action<const void*> Resolve(const Value& entry, const std::type_info& eventArgument);
};

/// What `Describe` talks to. Each field is named once; one that the data leaves out keeps its default, and one
/// that only the data has stops the load.
///
///     fields("_timer", _timer);
///     fields.Operation("Cook", this, &GrillTimer::Cook);
class Fields {
public:
    explicit Fields(const Value& object);
    explicit Fields(Binding& binding) : _binding(&binding) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (auto value = Take(name)) Read(*value, field);
    }
    /// A field that the data must give, and not as null.
    template <class T>
    void Required(std::string_view name, T& field) {
        if (_object) Read(TakeRequired(name), field);
    }
    /// The field's value, for reading by hand.
    std::optional<Value> Take(std::string_view name);

    template <class T, class Class, class Result>
    void Operation(std::string_view name, T* self, Result (Class::*method)()) {
        if (!IsWanted(name)) return;
        if (_binding->with) _binding->with->Fail("the operation takes no argument");
        _binding->call = {self, method};
    }
    /// Its argument is the binding's "with", or else the event's own.
    template <class T, class Class, class Result, class Parameter>
    void Operation(std::string_view name, T* self, Result (Class::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        using Kept = std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>, Plain>;
        if (!IsWanted(name)) return;
        if (!_binding->with) {
            if (*_binding->eventArgument != typeid(Plain)) return;
            _binding->call = {self, [self, method](const void* argument) {
                                  (self->*method)(*static_cast<Plain*>(const_cast<void*>(argument)));
                              }};
        } else if constexpr (requires(const Value& value, Kept& kept) { Read(value, kept); }) {
            _binding->call = {self,
                              [self, method, kept = _binding->with->As<Kept>()]() mutable { (self->*method)(kept); }};
        }
    }

    /// Fails on a member that nobody asked for.
    void Finish() const;

private:
    Value TakeRequired(std::string_view name);
    bool IsWanted(std::string_view name) const { return _binding && _binding->operation == name; }

    std::optional<Value> _object;
    std::vector<std::pair<std::string_view, Value>> _untaken;
    Binding* _binding = nullptr;
};

void Read(const Value& value, bool& result);
void Read(const Value& value, int& result);
void Read(const Value& value, float& result);
void Read(const Value& value, std::string& result);
/// A list of numbers, or one number for all.
void Read(const Value& value, Vec2& result);
void Read(const Value& value, Vec3& result);
void Read(const Value& value, Vec4& result);
/// Euler angles.
void Read(const Value& value, Quat& result);
/// A palette name or "#RRGGBB[AA]", either with an optional alpha ("ink/0.5"); or a list of 3 or 4 numbers.
void Read(const Value& value, Color& result);
/// {"center": ..., "size": ...}
void Read(const Value& value, Bounds& result);
void Read(const Value& value, LayerMask& result);
int ReadLayer(const Value& value);
int ReadEnum(const Value& value, const EnumTable& table);

/// Everything that a path names: its objects or, given a test, their components that pass it. Never empty.
std::vector<Tracked*> ResolvePath(const Value& path, bool (*accepts)(Component*), const std::type_info& type);

template <class T>
std::vector<Ref<T>> ResolvePath(const Value& path) {
    bool (*accepts)(Component*) = nullptr;
    if constexpr (!std::is_same_v<T, SceneObject>)
        accepts = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
    std::vector<Ref<T>> found;
    for (Tracked* target : ResolvePath(path, accepts, typeid(T))) found.emplace_back(dynamic_cast<T*>(target));
    return found;
}

template <NamedEnum E>
void Read(const Value& value, E& result) {
    result = static_cast<E>(ReadEnum(value, TableOf<E>()));
}

template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
void Read(const Value& value, T& record) {
    Fields fields(value);
    record.Describe(fields);
    fields.Finish();
}

/// A settings asset, by its resource path.
template <class T>
requires requires(T& record, Fields& fields) {
    record.Describe(fields);
}
void Read(const Value& value, const T*& asset) {
    if (!Resources::HasData(value.AsString())) value.Fail("there is no resource '" + value.AsString() + "'");
    asset = Resources::Load<T>(value.AsString());
}

template <class T>
void Read(const Value& value, Ref<T>& result) {
    result = value.IsNull() ? Ref<T>() : ResolvePath<T>(value).front();
}

/// One path or a list of them; each may name several.
template <class T>
void Read(const Value& value, std::vector<Ref<T>>& result) {
    result.clear();
    for (const Value& path : value.AsOneOrMany()) {
        auto found = path.IsNull() ? std::vector<Ref<T>>(1) : ResolvePath<T>(path);
        result.insert(result.end(), found.begin(), found.end());
    }
}

template <class T>
void Read(const Value& value, std::vector<T>& result) {
    result.clear();
    for (const Value& item : value.AsList()) result.push_back(item.As<T>());
}

template <class T, size_t Size>
void Read(const Value& value, std::array<T, Size>& result) {
    auto items = value.As<std::vector<T>>();
    if (items.size() != Size) value.Fail("expected " + std::to_string(Size) + " entries");
    std::ranges::move(items, result.begin());
}

template <class T>
void Read(const Value& value, std::optional<T>& result) {
    result = value.IsNull() ? std::nullopt : std::optional(value.As<T>());
}

/// One binding or a list of them: {"target": path, "call": "Type.Operation", "with": argument}.
template <class... Args>
requires(sizeof...(Args) <= 1) void Read(const Value& value, Event<Args...>& event) {
    for (const Value& entry : value.AsOneOrMany()) {
        if constexpr (sizeof...(Args) == 0)
            event.Add([call = Binding::Resolve(entry, typeid(void))] { call(nullptr); });
        else
            event.Add([call = Binding::Resolve(entry, typeid(Args)...)](Args... argument) { call(&argument...); });
    }
}

} // namespace Engine
