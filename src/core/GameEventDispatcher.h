#pragma once
// The string-keyed publish and subscribe bus. Listeners run synchronously in the order added; the
// first listener of a name fixes its argument form, and any later use with another form throws
// GameEventFormError without touching the entry.
//
//   auto& bus = GameEventDispatcher::Instance();
//   bus.AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &Hud::OnBattleOver);
//   bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, true);
//   bus.AddListener("Custom", this, [this](int n) { ... });   // identity: (target, lambda type)
//   bus.Dispatch("Custom", 3);                                 // texts travel as std::string
//
// A listener whose target is a scene object is skipped once the object is destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/FieldRegistry.h"
#include "core/GameEvent.h"
#include "core/Singleton.h"

// Using an event name with another argument form than the one its first listener fixed.
class GameEventFormError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class GameEventDispatcher : public Singleton<GameEventDispatcher> {
    template <class A>
    using Norm = game_event_detail::Norm<A>;

public:
    // ---- methods of a target ----
    template <class T, class B, class... M>
    requires std::is_base_of_v<B, T>
    void AddListener(std::string_view eventString, T* target, void (B::*method)(M...)) {
        AddFor<Norm<M>...>(eventString, target, GameEventListenerKey::Of(target, method),
                           [target, method](const Norm<M>&... a) { (target->*method)(a...); });
    }
    template <class T, class B, class... M>
    requires std::is_base_of_v<B, T>
    void RemoveListener(std::string_view eventString, T* target, void (B::*method)(M...)) {
        Remove<Norm<M>...>(eventString, GameEventListenerKey::Of(target, method));
    }

    // ---- callables with a target; the same callable type with the same target is one listener ----
    template <class T, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) void AddListener(
        std::string_view eventString, T* target, F&& fn) {
        AddCallable(eventString, target, std::forward<F>(fn), &std::decay_t<F>::operator());
    }
    template <class T, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) void RemoveListener(
        std::string_view eventString, T* target, const F&) {
        RemoveCallable<std::decay_t<F>>(eventString, target, &std::decay_t<F>::operator());
    }

    // ---- free functions ----
    template <class... M>
    void AddListener(std::string_view eventString, void (*fn)(M...)) {
        AddFor<Norm<M>...>(eventString, static_cast<const void*>(nullptr),
                           GameEventListenerKey::Of(nullptr, fn), [fn](const Norm<M>&... a) { fn(a...); });
    }
    template <class... M>
    void RemoveListener(std::string_view eventString, void (*fn)(M...)) {
        Remove<Norm<M>...>(eventString, GameEventListenerKey::Of(nullptr, fn));
    }

    // Removes every listener of a name; the entry and its form stay.
    void RemoveAllListener(std::string_view eventString);

    // Calls the listeners of the name; nothing when the name has no entry yet.
    template <class... A>
    void Dispatch(std::string_view eventString, A&&... args) {
        DispatchAs<Norm<A>...>(eventString, Pass(args)...);
    }
    // A typed name converts the arguments to its form.
    template <class... Args, class... A>
    requires(sizeof...(Args) == sizeof...(A)) void Dispatch(GameEventName<Args...> name, A&&... args) {
        DispatchAs<Args...>(std::string_view(name), As<Args>(std::forward<A>(args))...);
    }
    template <class... Args>
    void DispatchAs(std::string_view eventString, const Args&... args) {
        Entry* e = Find(eventString);
        if (!e) return;
        using Event = GameEvent<Args...>;
        CheckForm(*e, eventString, typeid(Event), &FormName<Args...>, "dispatched");
        static_cast<Event*>(e->event.get())->Invoke(args...);
    }

    bool HasEvent(std::string_view eventString) const { return Find(eventString) != nullptr; }
    int ListenerCount(std::string_view eventString) const;
    // The argument form of a name as type names, "(int, string)"; empty for a name without entry.
    std::string GetForm(std::string_view eventString) const;

    template <class... Args>
    static std::string FormName() {
        std::string s = "(";
        ((s += FieldRegistry::TypeNameOf<Args>(), s += ", "), ...);
        if (s.size() > 1) s.resize(s.size() - 2);
        return s + ")";
    }

private:
    friend class Singleton<GameEventDispatcher>;
    GameEventDispatcher() = default;

    struct Entry {
        std::unique_ptr<IGameEvent> event;
        std::type_index form = typeid(void);
        std::string formName;
        int (*count)(const IGameEvent&) = nullptr;
        void (*clear)(IGameEvent&) = nullptr;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    template <class A>
    static decltype(auto) Pass(A& a) {
        if constexpr (std::is_same_v<std::remove_cvref_t<A>, Norm<A>>)
            return static_cast<const std::remove_cvref_t<A>&>(a);
        else
            return Norm<A>(a);
    }
    template <class To, class A>
    static decltype(auto) As(A&& a) {
        if constexpr (std::is_same_v<std::remove_cvref_t<A>, To>)
            return static_cast<const To&>(a);
        else
            return To(std::forward<A>(a));
    }

    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    // The form's name is only built for the error message, so a matching check allocates nothing.
    static void CheckForm(const Entry& e, std::string_view name, std::type_index form,
                          std::string (*formName)(), const char* use);
    Entry& Enter(std::string_view name, std::unique_ptr<Entry> entry);

    template <class... Args, class T, class C>
    void AddFor(std::string_view name, T* target, GameEventListenerKey key, C&& call) {
        using Event = GameEvent<Args...>;
        typename Event::Listener listener{key, std::forward<C>(call), {}, false};
        if constexpr (std::is_base_of_v<platform::Object, std::remove_cv_t<T>>) {
            if (target) {
                listener.life = target->Life();
                listener.tracksLife = true;
            }
        }
        Entry* e = Find(name);
        if (!e) {
            auto entry = std::make_unique<Entry>();
            entry->event = std::make_unique<Event>();
            entry->form = typeid(Event);
            entry->formName = FormName<Args...>();
            entry->count = [](const IGameEvent& ev) { return static_cast<const Event&>(ev).ListenerCount(); };
            entry->clear = [](IGameEvent& ev) { static_cast<Event&>(ev).RemoveAllListener(); };
            e = &Enter(name, std::move(entry));
        } else {
            CheckForm(*e, name, typeid(Event), &FormName<Args...>, "listened to");
        }
        static_cast<Event*>(e->event.get())->AddListener(std::move(listener));
    }
    template <class... Args>
    void Remove(std::string_view name, const GameEventListenerKey& key) {
        using Event = GameEvent<Args...>;
        Entry* e = Find(name);
        if (!e) return;
        CheckForm(*e, name, typeid(Event), &FormName<Args...>, "unsubscribed from");
        static_cast<Event*>(e->event.get())->RemoveListener(key);
    }

    template <class T, class F, class R, class C, class... M>
    void AddCallable(std::string_view name, T* target, F&& fn, R (C::*)(M...) const) {
        AddLambda<std::decay_t<F>, M...>(name, target, std::forward<F>(fn));
    }
    template <class T, class F, class R, class C, class... M>
    void AddCallable(std::string_view name, T* target, F&& fn, R (C::*)(M...)) {
        AddLambda<std::decay_t<F>, M...>(name, target, std::forward<F>(fn));
    }
    template <class FD, class... M, class T, class F>
    void AddLambda(std::string_view name, T* target, F&& fn) {
        AddFor<Norm<M>...>(name, target, LambdaKey<FD>(target),
                           [f = FD(std::forward<F>(fn))](const Norm<M>&... a) mutable { f(a...); });
    }
    template <class FD, class T, class R, class C, class... M>
    void RemoveCallable(std::string_view name, T* target, R (C::*)(M...) const) {
        Remove<Norm<M>...>(name, LambdaKey<FD>(target));
    }
    template <class FD, class T, class R, class C, class... M>
    void RemoveCallable(std::string_view name, T* target, R (C::*)(M...)) {
        Remove<Norm<M>...>(name, LambdaKey<FD>(target));
    }
    template <class FD>
    static GameEventListenerKey LambdaKey(const void* target) {
        static const char tag = 0;  // one address per callable type
        return GameEventListenerKey::Of(target, &tag);
    }

    std::unordered_map<std::string, std::unique_ptr<Entry>, NameHash, std::equal_to<>> m_gameEventDict;
};
