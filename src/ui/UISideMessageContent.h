#pragma once
// The stack of side messages: the newest notice takes the next slot, at most MaxCount stay (a new
// one beyond that pushes the oldest out), and the others glide to their slots when one leaves.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class UISideMessage;

class UISideMessageContent : public platform::Component {
public:
    int MaxCount = 6;
    float Spacing = 8;
    std::string SideMessagePrefabName = "SideMessage";
    platform::Vector2 SideMessageObjSize{0, 0};
    std::vector<platform::Vector2> CatchedPosList;

    UISideMessage* ShowSideMessage(const std::string& icon, const std::string& msg,
                                   bool isShowDescBoxWhenMouseHover = false,
                                   const std::string& hoverIcon = "", const std::string& hoverName = "",
                                   const std::string& hoverDesc = "", const std::string& hoverCard = "");
    void HideSideMessage(UISideMessage* msg);
    void ClearSideMessage();
    platform::Vector2 CalculatePos(int childIdx);
    void Refresh();
    UISideMessage* CreateOne();

protected:
    void Update() override { Refresh(); }

private:
    std::vector<UISideMessage*> Notices() const;
};
