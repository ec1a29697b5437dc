#pragma once
// A weak handle to one life of a pooled object: made on spawn, cleared on despawn or destruction,
// so code that runs later acts only while Target is still set.
template <class T>
class MonoPointer {
public:
    explicit MonoPointer(T* target) : Target(target) {}
    void Clear() { Target = nullptr; }

    T* Target = nullptr;
};
