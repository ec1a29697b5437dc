// What the card moves ask of the intention list before its widgets are built: a played card starts
// at the opponent's centre node.
#include "cards/UIOpponentIntention.h"

#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"

platform::Vector3 UIOpponentIntention::GetIntentionPosition(const UIItemIntention*) const {
    return CenterNode ? CenterNode->transform()->position() : platform::Vector3();
}
