#pragma once
// The area in the middle of the screen where cards are shown before they fly on.
namespace platform {
class Transform;
}

void BuildPanelCardShower(platform::Transform* layer);
