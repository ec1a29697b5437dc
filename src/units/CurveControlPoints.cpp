/*
 * Turns a carrier row's bend points into a flight. GetPathPoints lists the points in flying order,
 * ArrangeForPathType reorders them for cubic Bezier paths, and FlyPath hands the result to the
 * tween layer, with ReadPathType supplying the type from its name.
 */
#include "units/CurveControlPoints.h"

#include <utility>

#include "platform/text/Format.h"

#include "core/Logger.h"
#include "data/cells/ControlPoint.h"
#include "platform/tween/Tween.h"

namespace CurveControlPoints {

std::vector<platform::Vector3> GetPathPoints(platform::Vector3 source, platform::Vector3 target,
                                             const std::vector<std::shared_ptr<ControlPoint>>& controlPoints,
                                             bool isUseSource, bool isUseTarget) {
    std::vector<platform::Vector3> points;
    if (isUseSource) points.push_back(source);
    // Only the bend points are worked out from the flattened ends; source and target enter the
    // path with their own heights.
    const platform::Vector3 flatSource{source.x, 0, source.z};
    const platform::Vector3 flatTarget{target.x, 0, target.z};
    for (const auto& point : controlPoints)
        if (point) points.push_back(point->CalculatePos(flatSource, flatTarget));
    if (isUseTarget) points.push_back(target);
    return points;
}

void ArrangeForPathType(std::vector<platform::Vector3>& points, platform::PathType type) {
    if (type != platform::PathType::CubicBezier || points.empty()) return;
    // Copies, because the inserts below may move the vector's storage and would leave references
    // dangling.
    const platform::Vector3 first = points.front(), last = points.back();
    points.insert(points.begin(), 2, first);
    // After the first insert the list is [S, S, S, C1, C2, T]; this makes it [S, S, S, T, C1, C2,
    // T], and the pop drops the last T. Even a single point has become three by now, so end() - 3
    // stays in range.
    points.insert(points.end() - 3, last);
    points.pop_back();
}

platform::PathType ReadPathType(const std::string& table, const std::string& rowID, const std::string& name) {
    platform::PathType type = platform::PathType::Linear;
    if (!platform::TryParsePathType(name, type))
        Logger::LogError(fmt::format(
            "{} row \"{}\": PathType \"{}\" is no path type; flying in straight lines", table, rowID, name));
    return type;
}

platform::TweenHandle FlyPath(platform::Transform* carrier, std::vector<platform::Vector3> points,
                              platform::PathType type, int resolution, float durationOrSpeed,
                              bool isSpeedBased, const std::string& ease) {
    constexpr float kLookAhead = 0.01f;
    platform::PathOptions options;
    options.type = type;
    options.resolution = resolution;
    options.lookAhead = kLookAhead;
    return platform::Tween::Path(carrier, std::move(points), durationOrSpeed, options)
        .SetSpeedBased(isSpeedBased)
        .SetEase(platform::Easing::FromName(ease));
}

}  // namespace CurveControlPoints
