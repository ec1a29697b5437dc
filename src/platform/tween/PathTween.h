#pragma once
// Internal: moves a transform along a path from its position when the tween starts.
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPath.h"

namespace platform {
class Transform;
}

namespace platform::detail {

class PathTween final : public TweenCore {
public:
    PathTween(Transform* transform, std::vector<Vector3> waypoints, float seconds,
              const PathOptions& options);
    const TweenPath& path() const { return m_path; }

protected:
    void Prepare() override;
    void ApplyAt(int loop, float raw, bool callbacks) override;
    float Distance() const override { return m_path.Length(); }

private:
    void Face(float eased, Vector3 position, bool backwards);
    Transform* m_transform;
    std::vector<Vector3> m_waypoints;
    PathOptions m_options;
    TweenPath m_path;
};

}  // namespace platform::detail
