#include "units/CurveControlPoints.h"

#include "data/cells/ControlPoint.h"

namespace CurveControlPoints {

std::vector<platform::Vector3> GetPathPoints(platform::Vector3 source, platform::Vector3 target,
                                             const std::vector<std::shared_ptr<ControlPoint>>& controlPoints,
                                             bool isUseSource, bool isUseTarget) {
    std::vector<platform::Vector3> points;
    if (isUseSource) points.push_back(source);
    const platform::Vector3 flatSource{source.x, 0, source.z};
    const platform::Vector3 flatTarget{target.x, 0, target.z};
    for (const auto& point : controlPoints)
        if (point) points.push_back(point->CalculatePos(flatSource, flatTarget));
    if (isUseTarget) points.push_back(target);
    return points;
}

void ArrangeForPathType(std::vector<platform::Vector3>& points, platform::PathType type) {
    if (type != platform::PathType::CubicBezier || points.empty()) return;
    const platform::Vector3 first = points.front(), last = points.back();
    points.insert(points.begin(), 2, first);
    points.insert(points.end() - 3, last);
    points.pop_back();
}

}  // namespace CurveControlPoints
