/*
 * Pushes Order to the renderer only on enabling, so a value changed later waits for the next
 * enabling.
 */
#include "presentation/MeshRendererOrder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

void MeshRendererOrder::OnEnable() {
    if (auto* renderer = gameObject()->GetComponent<platform::Renderer>()) renderer->SetSortingOrder(Order);
}
