#pragma once
// Named values shared by the tasks of one tree. A variable is typed: a task asking for another type
// sees it as absent.
#include <memory>
#include <string>

namespace platform::bt {

class SharedVariable {
public:
    virtual ~SharedVariable() = default;
    std::string Name;
};

template <class T>
class SharedVariableOf : public SharedVariable {
public:
    SharedVariableOf() = default;
    explicit SharedVariableOf(T value) : Value(std::move(value)) {}
    const T& GetValue() const { return Value; }
    void SetValue(T value) { Value = std::move(value); }
    T Value{};
};

using SharedBool = SharedVariableOf<bool>;
using SharedInt = SharedVariableOf<int>;
using SharedFloat = SharedVariableOf<float>;
using SharedString = SharedVariableOf<std::string>;

}  // namespace platform::bt
