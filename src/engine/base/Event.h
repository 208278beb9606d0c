#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {

/// What tells one handler from another: its object and its method, or its function.
struct HandlerId {
    Handle owner;
    std::array<std::byte, 2 * sizeof(void*)> code{};
    const void* untrackedOwner = nullptr;

    bool operator==(const HandlerId&) const = default;
};

/// A callback, or none. One that has an owner does nothing once the owner is destroyed. Methods and functions can
/// be compared, and so removed from an event; lambdas cannot. A callee may ignore all the arguments.
///
///     Action<int> a{this, &Hud::RefreshLevel}, b{this, [this] { ... }}, c = &Summary::TryOpen, none;
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Action> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
        Action(F function) {
        if constexpr (std::is_pointer_v<F>) Identify(function);
        if constexpr (requires { function.IsSet(); })
            if (!function.IsSet()) return;
        if constexpr (std::is_invocable_v<F&, Args...>)
            _call = std::move(function);
        else
            _call = [function = std::move(function)](Args...) mutable { function(); };
    }

    template <class T, class F>
    Action(T* owner, F callee) {
        if constexpr (!std::is_member_function_pointer_v<F>) {
            *this = Action(std::move(callee));
        } else {
            Identify(callee);
            if constexpr (std::is_invocable_v<F, T*, Args...>)
                _call = [owner, callee](Args... args) { (owner->*callee)(args...); };
            else
                _call = [owner, callee](Args...) { (owner->*callee)(); };
        }
        _id.owner = LifetimeOf(owner);
        if (!_id.owner.IsSet()) _id.untrackedOwner = owner;
    }
    template <class T, class F>
    Action(const Ref<T>& owner, F callee) : Action(&*owner, std::move(callee)) {}

    /// Safe on an empty action.
    void operator()(Args... args) const {
        if (IsSet()) _call(args...);
    }

    bool IsSet() const { return _call && (!_id.owner.IsSet() || _id.owner.IsAlive()); }
    explicit operator bool() const { return IsSet(); }
    bool operator==(const Action& other) const { return _id.code != HandlerId().code && _id == other._id; }
    Handle Owner() const { return _id.owner; }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _id.code);
        std::memcpy(_id.code.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> _call;
    HandlerId _id;
};

/// Calls its handlers in the order they were added, over a snapshot: a handler may add or remove anyone, and
/// that counts from the next raise. Added twice, a handler runs twice; removing takes its latest entry away.
///
///     OnPlace.Add(this, &Grill::Save);  OnPlace.Remove(this, &Grill::Save);  OnPlace();
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        std::erase_if(Edit(), [](const Handler& old) { return !old; });
        _handlers->push_back(std::move(handler));
    }
    template <class Owner, class F>
    void Add(const Owner& owner, F callee) {
        Add(Handler(owner, std::move(callee)));
    }

    void Remove(const Handler& handler) {
        for (int i = Count() - 1; i >= 0; --i) {
            if ((*_handlers)[i] != handler) continue;
            auto& handlers = Edit();
            handlers.erase(handlers.begin() + i);
            return;
        }
    }
    template <class Owner, class F>
    void Remove(const Owner& owner, F method) {
        Remove(Handler(owner, method));
    }
    /// Everything that this object added, its lambdas too.
    void RemoveAll(const Tracked* owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.Owner() == owner->Lifetime(); });
    }
    void Clear() {
        if (_handlers.use_count() == 1)
            _handlers->clear();
        else
            _handlers.reset();
    }

    int Count() const { return _handlers ? static_cast<int>(_handlers->size()) : 0; }

    void operator()(Args... args) const {
        if (auto snapshot = _handlers)
            for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    // The list is copied only when it changes while a raise is reading it.
    std::vector<Handler>& Edit() {
        if (!_handlers)
            _handlers = std::make_shared<std::vector<Handler>>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace Engine
