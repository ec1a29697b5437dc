// The node's look and pointer input; the star-map screens fill these in.
#include "starmap/StarNode.h"

void StarNode::UpdateParticles() {
    UpdateAwakeEventParticle();
    UpdateOpportunityParticle();
    UpdateCenterParticle();
}
void StarNode::UpdateAwakeEventParticle() {}
void StarNode::UpdateOpportunityParticle() {}
void StarNode::UpdateCenterParticle() {}
void StarNode::SetNotify(bool) {}
void StarNode::OnPointerEnter() {}
void StarNode::OnPointerExit() {}
void StarNode::StartShootIcon(const std::string&, float, float, int, int) {}
void StarNode::ShootIconOnce(const std::string&, float, int, int) {}
void StarNode::PauseShootIcon(bool) {}
void StarNode::StopShootIcon() {}
void StarNode::StartResourcesGetAnim() {}
void StarNode::OnHideStarNodeDetail() { UpdateParticles(); }
