#include "data/cells/ControlPoint.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void ControlPoint::Reflect(ClassBuilder<ControlPoint>& r) {
    REFLECT_FIELDS(r, LocationPercentage, Offset, RandomSphereRadius, MaxRandomSphereRadius);
    r.Create(&ControlPoint::__Create);
}
REGISTER_REFLECTED(ControlPoint);

std::shared_ptr<ControlPoint> ControlPoint::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto optionalNumber = [&](std::size_t i) {
        return info.Count() > i ? MyFloat::__Create(info[i]) : MyFloat::From(0);
    };
    auto point = std::make_shared<ControlPoint>();
    point->LocationPercentage = MyFloat::__Create(info[0]);
    point->Offset = CellConvert::ToVector3(info[1]);
    point->RandomSphereRadius = optionalNumber(2);
    point->MaxRandomSphereRadius = optionalNumber(3);
    return point;
}
