/*
 * Computes a truth value from its operand on each read; a missing operand counts as false, so "!"
 * then gives true.
 */
#include "data/MyOpeBool.h"

#include "core/FieldRegistry.h"

void MyOpeBool::Reflect(ClassBuilder<MyOpeBool>& r) {
    ReflectOpe(r, "MyBoolValue", &MyOpeBool::MyBoolValue);
}
REGISTER_REFLECTED(MyOpeBool);

bool MyOpeBool::Value() const {
    bool v = MyBoolValue && MyBoolValue->Value();
    return Ope == "!" ? !v : v;
}
