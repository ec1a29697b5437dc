// The tier's grading reads the current galaxy's tier rows and the running stage's tier bounds.
#include "data/records/DynamicBattleTier.h"

#include <algorithm>

#include "battle/StageManager.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/MyInt.h"
#include "data/tables/StarMapTables.h"
#include "starmap/StarNodeManager.h"

namespace {
// An unset bound leaves that side open.
int Clamp(int value, const std::vector<MyIntPtr>& bounds) {
    // The lower bound is applied before the upper one, so the upper wins if they cross: 5 with
    // bounds 8 and 6 becomes 8, then 6.
    if (bounds.size() >= 1 && bounds[0]) value = std::max(value, MyInt::ToInt(bounds[0]));
    if (bounds.size() >= 2 && bounds[1]) value = std::min(value, MyInt::ToInt(bounds[1]));
    return value;
}
}  // namespace

float DynamicBattleTier::GetFactor() const {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy) return 1.0f;
    auto& stage = StageManager::Instance();
    int t = Tier;
    if (stage.DBTTempClamp) t = std::clamp(t, (*stage.DBTTempClamp)[0], (*stage.DBTTempClamp)[1]);
    // The offset is added after the clamp, so it can carry the tier past the stage's limits: tier
    // 9 clamped to 2..6 with offset 1 looks for 7. A tier without a row gives 1.
    const int wanted = t + stage.DBTTempTierOffset;
    for (const auto& pair : galaxy->DynamicBattleTierFactor)
        if (ExtendFunc::ToInt(pair.x) == wanted) return pair.y;
    return 1.0f;
}

void DynamicBattleTier::Sync(int turnIndex, int nowPlayerHP, int maxPlayerHP) {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy) return;
    const int average = MyInt::ToInt(galaxy->DynamicBattleTierAverageBattleTurn);
    if (average <= 0) return;
    // With an average of 10 and an interval of 2, turn 7 gives (10 - 7 + 1) / 2 = 2.
    int change = Util::RoundDownDivide(average - turnIndex + 1, MyInt::ToInt(galaxy->DynamicBattleTierBattleTurnInterval));
    change = Clamp(change, galaxy->DynamicBattleTierBattleTurnFactorClamp);
    if (!galaxy->DynamicBattleTierPylonHPMapping.empty()) {
        // Percent of maximum health lost since the last sync: from 80 to 50 of 100 is 30. The
        // first row with a larger x applies, so row order matters.
        const int loss = maxPlayerHP == 0 ? 0 : (LastPlayerHP - nowPlayerHP) * 100 / maxPlayerHP;
        for (const auto& pair : galaxy->DynamicBattleTierPylonHPMapping)
            if (ExtendFunc::ToInt(pair.x) > loss) {
                change += ExtendFunc::ToInt(pair.y);
                break;
            }
    }
    Tier = Clamp(Tier + change, galaxy->DynamicBattleTierRange);
    LastPlayerHP = nowPlayerHP;
}
