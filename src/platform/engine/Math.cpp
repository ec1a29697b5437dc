#include "platform/engine/Math.h"

#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace platform {
namespace {
// Both store columns one after the other (m[column][row]), so the bytes carry over as they are.
static_assert(sizeof(glm::mat4) == sizeof(Matrix4x4::m));

glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    std::memcpy(&g, a.m, sizeof g);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(a.m, &g, sizeof g);
    return a;
}
}  // namespace

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    return FromGlm(ToGlm(*this) * ToGlm(o));
}

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = ToGlm(*this);
    if (!(std::fabs(glm::determinant(g)) > 0)) return Matrix4x4{};
    Matrix4x4 out = FromGlm(glm::inverse(g));
    for (auto& column : out.m)
        for (float f : column)
            if (!std::isfinite(f)) return Matrix4x4{};
    return out;
}

}  // namespace platform
