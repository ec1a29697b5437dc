#include "battle/UIBtnEndTurn.h"

#include "ui/UIManager.h"
#include "platform/widgets/Label.h"

bool UIBtnEndTurn::IsNoUIOverlap() const {
    return Label && UIManager::Instance().IsNoOtherUIsOverlapUI(Label->rectTransform());
}
