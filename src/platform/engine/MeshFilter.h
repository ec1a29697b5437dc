#pragma once
// Holds the mesh a MeshRenderer on the same object draws. A shared mesh may serve many objects;
// mesh() gives this one its own copy on first use, so editing it leaves the others alone.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        m_mesh = std::move(mesh);
        m_ownMesh = false;
    }
    Mesh* mesh();

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_ownMesh = false;
};

}  // namespace platform
