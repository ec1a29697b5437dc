#pragma once
// The galaxy-completed summary "PanelAllMissionsAccomplished". Its screen comes with the rewards
// screens; until then opening it keeps the record it was opened for.
#include <memory>

#include "core/Singleton.h"

class MissionRecord;

class UIPanelAllMissionsAccomplished : public Singleton<UIPanelAllMissionsAccomplished> {
public:
    std::shared_ptr<MissionRecord> Record;
    bool IsShowNextButton = false;
    int OpenCount = 0;

    void Init(std::shared_ptr<MissionRecord> record, bool isShowNextButton);

private:
    friend class Singleton<UIPanelAllMissionsAccomplished>;
    UIPanelAllMissionsAccomplished() = default;
};
