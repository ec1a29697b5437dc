/*
 * Copies the shared mesh on first access for editing, or makes an empty one when none is set.
 */
#include "platform/engine/MeshFilter.h"

namespace platform {

Mesh* MeshFilter::mesh() {
    if (!m_ownMesh) {
        m_mesh = m_mesh ? std::make_shared<Mesh>(*m_mesh) : std::make_shared<Mesh>();
        m_ownMesh = true;
    }
    return m_mesh.get();
}

}  // namespace platform
