#pragma once
// A spawn-position rule: an offset pushed out by a random length, turned by a random angle about the
// up axis, scattered in a sphere, in world coordinates or ("L") relative to a point and a direction.
#include <memory>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "platform/engine/Math.h"

struct JsonStruct;
class Player;

class CustomPos {
public:
    REFLECTED(CustomPos);
    virtual ~CustomPos() = default;

    MyStringPtr CoordinateSystems = std::make_shared<MyString>();
    std::shared_ptr<RandomFloat> RandomLength;
    platform::Vector3 Offset;
    std::shared_ptr<RandomFloat> RandomAngle;
    MyFloatPtr RandomRadius = std::make_shared<MyFloat>();
    MyBoolPtr DependOnPlayer = std::make_shared<MyBool>(true);
    MyBoolPtr IsRotateWithCastAxis = std::make_shared<MyBool>(false);

    // `player` may be none; a side other than the human one turns the angle by 180 degrees when the
    // rule depends on the player, and the cast axis turns it further when the rule says so.
    platform::Vector3 GetValue(platform::Vector3 originalPoint, platform::Vector3 forward,
                               const Player* player) const;
    // Array cells only: [coordinate system, random length, offset, random angle, random radius,
    // depend on player (optional, true), rotate with cast axis (optional, false)].
    static std::shared_ptr<CustomPos> __Create(const JsonStruct& info);
};
