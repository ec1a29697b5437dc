#pragma once
// The path a shot carrier flies: its start, the bend points of its row between start and end, and its
// end, laid out the way the tween layer's path type reads them.
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenPath.h"

class ControlPoint;

namespace CurveControlPoints {

// The source (with isUseSource), each control point between source and target both taken at height 0,
// then the target (with isUseTarget).
std::vector<platform::Vector3> GetPathPoints(platform::Vector3 source, platform::Vector3 target,
                                             const std::vector<std::shared_ptr<ControlPoint>>& controlPoints,
                                             bool isUseSource, bool isUseTarget);

// A cubic Bezier path reads (end, control, control) after its start: [S, C1, C2, T] must become
// [S, S, S, T, C1, C2]. The first point goes twice more to the front, the last one in at three from the
// end, and the final element goes. Other path types keep the list.
void ArrangeForPathType(std::vector<platform::Vector3>& points, platform::PathType type);

}  // namespace CurveControlPoints
