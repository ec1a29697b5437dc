/*
 * Connects the parameters a task declares to setters that write into that task's own SharedParam
 * members. Each Add goes through Push, which records name, kind and a binder, and then fills in
 * the one setter that fits the kind.
 */
#include "platform/bt/Parameter.h"

namespace platform::bt {

const char* ParameterKindName(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Bool: return "bool";
        case ParameterKind::Int: return "int";
        case ParameterKind::Float: return "float";
        case ParameterKind::String: return "string";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

// The lambdas hold references to param, so the set must not outlive the task that declared it. The
// returned reference lasts only until the next Push, since m_entries may reallocate; Add uses it
// at once.
template <class T>
ParameterSet::Entry& ParameterSet::Push(std::string name, ParameterKind kind, SharedParam<T>& param) {
    Entry entry;
    entry.Name = std::move(name);
    entry.Kind = kind;
    entry.Bind = [&param](const std::string& variable) { param.VariableName = variable; };
    m_entries.push_back(std::move(entry));
    return m_entries.back();
}

void ParameterSet::Add(std::string name, SharedParam<bool>& param) {
    Push(std::move(name), ParameterKind::Bool, param).SetBool = [&param](bool v) { param.Literal = v; };
}

void ParameterSet::Add(std::string name, SharedParam<int>& param) {
    Push(std::move(name), ParameterKind::Int, param).SetInt = [&param](long long v) {
        param.Literal = static_cast<int>(v);
    };
}

void ParameterSet::Add(std::string name, SharedParam<float>& param) {
    Push(std::move(name), ParameterKind::Float, param).SetFloat = [&param](double v) {
        param.Literal = static_cast<float>(v);
    };
}

void ParameterSet::Add(std::string name, SharedParam<std::string>& param) {
    Push(std::move(name), ParameterKind::String, param).SetString = [&param](const std::string& v) {
        param.Literal = v;
    };
}

const ParameterSet::Entry* ParameterSet::Find(const std::string& name) const {
    // With two entries of one name, the first declared wins.
    for (const auto& entry : m_entries)
        if (entry.Name == name) return &entry;
    return nullptr;
}

}  // namespace platform::bt
