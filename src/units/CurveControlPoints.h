#pragma once
// The path a shot carrier flies: its start, the bend points of its row between start and end, and its
// end, laid out the way the tween layer's path type reads them.
#include <memory>
#include <string>
#include <vector>

#include "data/CustomPos.h"
#include "data/MyBool.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenPath.h"

class ControlPoint;
class Player;
namespace platform {
class Transform;
}

namespace CurveControlPoints {

// The source (with isUseSource), each control point between source and target both taken at height 0,
// then the target (with isUseTarget).
std::vector<platform::Vector3> GetPathPoints(platform::Vector3 source, platform::Vector3 target,
                                             const std::vector<std::shared_ptr<ControlPoint>>& controlPoints,
                                             bool isUseSource, bool isUseTarget);

// The path of a carrier row (a projectile's, a beam's) fired for that master: the row's custom start and
// end first replace the given ones (each evaluated along the original line), then GetPathPoints.
template <class CarrierRow>
std::vector<platform::Vector3> GetRowPathPoints(const CarrierRow& row, Player* master, platform::Vector3 source,
                                                platform::Vector3 target) {
    platform::Vector3 line = target - source;
    if (row.UseWorldPosInsteadOfOriginalLauncherPos)
        source = row.UseWorldPosInsteadOfOriginalLauncherPos->GetValue(source, line, master);
    if (row.UseWorldPosInsteadOfOriginalTargetPos)
        target = row.UseWorldPosInsteadOfOriginalTargetPos->GetValue(target, line, master);
    return GetPathPoints(source, target, row.ControlPoints, MyBool::ToBool(row.IsUseLauncherPosToStart),
                         MyBool::ToBool(row.IsUseTargetPosToEnd));
}

// A cubic Bezier path reads (end, control, control) after its start: [S, C1, C2, T] must become
// [S, S, S, T, C1, C2]. The first point goes twice more to the front, the last one in at three from the
// end, and the final element goes. Other path types keep the list.
void ArrangeForPathType(std::vector<platform::Vector3>& points, platform::PathType type);

// The path type a carrier row names; a name the tween layer does not know is an error line and
// gives straight lines.
platform::PathType ReadPathType(const std::string& table, const std::string& rowID, const std::string& name);

// The carrier flies the points over a duration (or at a speed), looking a little ahead along the path.
platform::TweenHandle FlyPath(platform::Transform* carrier, std::vector<platform::Vector3> points,
                              platform::PathType type, int resolution, float durationOrSpeed, bool isSpeedBased,
                              const std::string& ease);

}  // namespace CurveControlPoints
