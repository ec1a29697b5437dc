#pragma once
// A task parameter set in the tree file: a literal, or bound to a tree variable of the same kind,
// read at each use.
#include <functional>
#include <string>
#include <vector>

#include "platform/bt/SharedVariable.h"

namespace platform::bt {

class BehaviorTree;

enum class ParameterKind { Bool, Int, Float, String };

const char* ParameterKindName(ParameterKind kind);

template <class T>
class SharedParam {
public:
    SharedParam() = default;
    explicit SharedParam(T literal) : Literal(std::move(literal)) {}
    // The bound variable's value when the tree has one of this type, else the literal.
    T Get(const BehaviorTree* tree) const;
    T Literal{};
    // Empty for a literal.
    std::string VariableName;
};

// What a task declares about its parameters; the loader checks kinds against it and fills them.
class ParameterSet {
public:
    struct Entry {
        std::string Name;
        ParameterKind Kind;
        std::function<void(bool)> SetBool;
        std::function<void(long long)> SetInt;
        std::function<void(double)> SetFloat;
        std::function<void(const std::string&)> SetString;
        std::function<void(const std::string&)> Bind;
    };
    void Add(std::string name, SharedParam<bool>& param);
    void Add(std::string name, SharedParam<int>& param);
    void Add(std::string name, SharedParam<float>& param);
    void Add(std::string name, SharedParam<std::string>& param);
    const Entry* Find(const std::string& name) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    template <class T>
    Entry& Push(std::string name, ParameterKind kind, SharedParam<T>& param);
    std::vector<Entry> m_entries;
};

}  // namespace platform::bt
