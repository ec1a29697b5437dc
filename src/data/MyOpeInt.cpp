/*
 * Computes an integer from its operand and operator text on each read; the operand may itself be
 * derived.
 */
#include "data/MyOpeInt.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include "data/OperatorString.h"

void MyOpeInt::Reflect(ClassBuilder<MyOpeInt>& r) {
    ReflectOpe(r, "MyIntValue", &MyOpeInt::MyIntValue);
}
REGISTER_REFLECTED(MyOpeInt);

int MyOpeInt::Value() const {
    int n = MyIntValue ? MyIntValue->Value() : 0;
    // Summing in 64 bits avoids overflow before Wrap; 10 with delta -3 reads 7.
    return MyInt::Wrap(static_cast<long long>(n) + OperatorString::GetDeltaNumber(Ope, n));
}

std::string MyOpeInt::ToString() const {
    return fmt::format("{}", Value());
}
