/*
 * Reads a path point from a cell and places it between a given source and target. CalculatePos
 * interpolates along the line, turns the offset to the travel direction, then scatters the result.
 * The stored fields are never changed, so one setting can serve many shots.
 */
#include "data/cells/ControlPoint.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Random.h"

void ControlPoint::Reflect(ClassBuilder<ControlPoint>& r) {
    REFLECT_FIELDS(r, LocationPercentage, Offset, RandomSphereRadius, MaxRandomSphereRadius);
    r.Create(&ControlPoint::__Create);
}
REGISTER_REFLECTED(ControlPoint);

ControlPoint::ControlPoint(MyFloatPtr per, platform::Vector3 offset, MyFloatPtr range, MyFloatPtr maxRange)
    : LocationPercentage(std::move(per)),
      Offset(offset),
      RandomSphereRadius(std::move(range)),
      MaxRandomSphereRadius(std::move(maxRange)) {}

std::shared_ptr<ControlPoint> ControlPoint::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto optionalNumber = [&](std::size_t i) {
        return info.Count() > i ? MyFloat::__Create(info[i]) : MyFloat::From(0);
    };
    return std::make_shared<ControlPoint>(MyFloat::__Create(info[0]), CellConvert::ToVector3(info[1]),
                                          optionalNumber(2), optionalNumber(3));
}

platform::Vector3 ControlPoint::CalculatePos(platform::Vector3 source, platform::Vector3 target) const {
    using platform::Vector3;
    Vector3 line = target - source;
    // The percentage is used as a plain fraction: 0.5 is halfway, and values outside 0 to 1 land
    // beyond the ends.
    Vector3 pos = source + line * MyFloat::ToFloat(LocationPercentage);
    Vector3 offset = Offset;
    // Equal points give no direction to turn to, so the offset is then used as stored. Otherwise
    // it turns about the up axis only: travelling along +x, an offset of (0, 0, 2) becomes (2, 0,
    // 0), and a climbing line does not tilt it.
    if (!(source == target)) {
        float angle = Vector3::SignedAngle(Vector3::forward(), line, Vector3::up());
        offset = platform::Quaternion::AngleAxis(angle, Vector3::up()) * offset;
    }
    pos += offset;
    float radius = MyFloat::ToFloat(RandomSphereRadius);
    if (radius <= 0) return pos;
    float maxRadius = MyFloat::ToFloat(MaxRandomSphereRadius);
    Vector3 v = platform::Random::insideUnitSphere();
    // A maximum left out reads as 0, so this branch scatters through the full sphere of the inner
    // radius. Otherwise, with radii 1 and 3, a random vector of length 0.5 lands 0.5 * 2 + 1 = 2
    // away.
    if (radius > maxRadius) return pos + v * radius;
    // A shell between the two radii: the unit direction carries the inner radius, the rest spreads.
    return pos + v * (maxRadius - radius) + v.Normalized() * radius;
}
