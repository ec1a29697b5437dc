#include "data/MyOpeBool.h"

#include "core/FieldRegistry.h"

void MyOpeBool::Reflect(ClassBuilder<MyOpeBool>& r) {
    r.Base<MyBool>();
    REFLECT_FIELDS(r, MyBoolValue, Ope);
}
REGISTER_REFLECTED(MyOpeBool);

bool MyOpeBool::Value() const {
    bool v = MyBoolValue && MyBoolValue->Value();
    return Ope == "!" ? !v : v;
}
