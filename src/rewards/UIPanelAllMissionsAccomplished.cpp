#include "rewards/UIPanelAllMissionsAccomplished.h"

#include <utility>

void UIPanelAllMissionsAccomplished::Init(std::shared_ptr<MissionRecord> record, bool isShowNextButton) {
    Record = std::move(record);
    IsShowNextButton = isShowNextButton;
    ++OpenCount;
}
