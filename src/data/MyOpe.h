#pragma once
// The common part of the derived config values (MyOpeInt, MyOpeFloat, MyOpeBool, MyOpeString): an
// operand of the base kind, held under the kind's own field name, and an operator text. Reads are
// computed from the operand on every call; writes go to a value that nothing reads.
#include <memory>
#include <string>
#include <utility>

#include "core/Reflected.h"

template <class TValue>
class MyOpe : public TValue {
public:
    using Operand = std::shared_ptr<TValue>;

    std::string Ope;

    bool IsOpe() const override { return true; }
    void SetValue(typename TValue::ValueType value) override { this->m_value = std::move(value); }

protected:
    explicit MyOpe(std::string ope) : Ope(std::move(ope)) {}
    // A missing operand reads as a fresh default value.
    static Operand OperandOrNew(Operand value) { return value ? std::move(value) : std::make_shared<TValue>(); }
    // The base kind, then the operand field under its name, then Ope: the order saves list them in.
    template <class TOpe>
    static void ReflectOpe(ClassBuilder<TOpe>& r, const char* operandName, Operand TOpe::*operand) {
        r.template Base<TValue>();
        r.Field(operandName, operand);
        r.Field("Ope", static_cast<std::string TOpe::*>(&MyOpe::Ope));
    }
};

// What each derived kind declares alike: its reflection, its constructors over an operand (a missing
// one reads as a fresh default value), the operand under the field name saves use, and the read.
#define MY_OPE_KIND(Kind, Base)                                                          \
    REFLECTED(Kind);                                                                      \
    Kind() : Kind(nullptr) {}                                                             \
    explicit Kind(std::shared_ptr<Base> value, std::string ope = {})                      \
        : MyOpe(std::move(ope)), Base##Value(OperandOrNew(std::move(value))) {}           \
    std::shared_ptr<Base> Base##Value;                                                    \
    Base::ValueType Value() const override
