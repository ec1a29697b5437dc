/*
 * Computes a float from its operand and operator text on each read, so a later change to the
 * operand shows at once.
 */
#include "data/MyOpeFloat.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/OperatorString.h"

void MyOpeFloat::Reflect(ClassBuilder<MyOpeFloat>& r) {
    ReflectOpe(r, "MyFloatValue", &MyOpeFloat::MyFloatValue);
}
REGISTER_REFLECTED(MyOpeFloat);

float MyOpeFloat::Value() const {
    float x = MyFloatValue ? MyFloatValue->Value() : 0.0f;
    // The delta is added to x: x = 2 with a delta of 0.5 reads 2.5.
    return x + OperatorString::GetDeltaNumber(Ope, x);
}

std::string MyOpeFloat::ToString() const {
    return CellConvert::FormatFloat(Value());
}
