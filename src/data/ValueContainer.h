#pragma once
// A bounded value that reports every change, the moment it reaches its lower bound (exhausted) and a
// full recovery to its upper bound. Health, shields, movement, sight, stacks, experience and power
// are containers of this kind; each derived class supplies its own lower bound.
#include "core/GameEvent.h"

template <class T>
class ValueContainer {
public:
    virtual ~ValueContainer() = default;

    // (new value, old value, MaxValue, delta); raised also when the value stays the same.
    GameEvent<T, T, T, T> EventOnValueChanged;
    // The value held before the change that reached the lower bound.
    GameEvent<T> EventOnValueExhausted;
    // The current value after a recovery.
    GameEvent<T> EventOnRecover;

    virtual T HowToAdd(T value) const = 0;
    virtual T HowToSubtract(T value) const = 0;
    virtual T HowToGetDelta(T value) const = 0;
    virtual T HowToClamp(T value) const = 0;
    virtual T MinValue() const = 0;
    // A plain property: writing it neither clamps the current value nor raises an event.
    virtual T MaxValue() const { return m_maxValue; }
    virtual void MaxValue(T value) { m_maxValue = value; }

    virtual T GetValue() const { return m_value; }
    // Stores without clamping and without the exhausted guard, with the change (and exhausted) events.
    virtual void GetValue(T value) {
        T delta = HowToGetDelta(value);
        T old = m_value;
        m_value = value;
        EventOnValueChanged.Invoke(value, old, MaxValue(), delta);
        if (IsExhausted()) EventOnValueExhausted.Invoke(old);
    }
    // Clamps and stores; nothing at all happens when already exhausted and the value stays at the bound.
    virtual void SetValue(T value) {
        T c = HowToClamp(value);
        if (IsExhausted() && c == MinValue()) return;
        GetValue(c);
    }
    virtual void AddValue(T value) { SetValue(HowToAdd(value)); }
    virtual void SubtractValue(T value) { SetValue(HowToSubtract(value)); }
    virtual void Recover() {
        SetValue(MaxValue());
        EventOnRecover.Invoke(GetValue());
    }
    virtual void Exhaust() { SetValue(MinValue()); }
    virtual T Clamp(T value) const { return HowToClamp(value); }
    // Removes every listener of the three events.
    virtual void Destroy() {
        EventOnValueChanged.RemoveAllListener();
        EventOnValueExhausted.RemoveAllListener();
        EventOnRecover.RemoveAllListener();
    }

    bool IsExhausted() const { return m_value == MinValue(); }

protected:
    T m_value{};
    T m_maxValue{};
};
