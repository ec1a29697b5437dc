/*
 * Brings rows of pip widgets in step with the long limit, long count and short count held on a
 * Player. A full refresh goes limit first, then filled long pips, then short ones, because the
 * second step can only fill empty pips that the first has already made. Making and removing pips
 * goes through the UIPlayerBandwidth found on the side's content transform, while showing, hiding
 * and blinking act on the pips directly. The code here never adds to or erases from the four lists
 * itself; it reads them and asks the panel or the pip.
 */
#include "battle/BandwidthManager.h"

#include <algorithm>

#include "battle/Bandwidth.h"
#include "battle/Player.h"
#include "battle/UIPlayerBandwidth.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

namespace {
bool IsHuman(const Player* side) {
    return side->PlayerOwnership == EPlayerOwnership::Player;
}

// The pip row of the side: its primary profession's bandwidth row id.
std::string PipRowID(const Player* side) {
    auto profession = side->GetPrimaryProfession();
    return profession && profession->ConfigLine ? ValueOr(profession->ConfigLine->Bandwidth) : std::string();
}

UIPlayerBandwidth* PanelOf(BandwidthManager& manager, const Player* side) {
    platform::Transform* content = manager.BandwidthContent(side);
    return content ? content->gameObject()->GetComponent<UIPlayerBandwidth>() : nullptr;
}
}  // namespace

// Returns a reference, so a caller that holds on to it sees the pips later calls add or remove.
std::vector<Bandwidth*>& BandwidthManager::GetShortBandwidthList(const Player* side) {
    return IsHuman(side) ? PlayerShortBandwidthList : OpponentShortBandwidthList;
}

std::vector<Bandwidth*>& BandwidthManager::GetLongBandwidthLimitList(const Player* side) {
    return IsHuman(side) ? PlayerLongBandwidthLimitList : OpponentLongBandwidthLimitList;
}

// Builds a fresh vector on each call, so RefreshLongBandwidth can hide pips while walking it even
// though that may change which ones count as filled.
std::vector<Bandwidth*> BandwidthManager::GetLongBandwidthList(const Player* side) {
    std::vector<Bandwidth*> filled;
    for (Bandwidth* pip : GetLongBandwidthLimitList(side))
        if (!pip->IsEmpty) filled.push_back(pip);
    return filled;
}

std::vector<Bandwidth*> BandwidthManager::GetEmptyLongBandwidthList(const Player* side) {
    std::vector<Bandwidth*> empty;
    for (Bandwidth* pip : GetLongBandwidthLimitList(side))
        if (pip->IsEmpty) empty.push_back(pip);
    return empty;
}

platform::Transform* BandwidthManager::BandwidthContent(const Player* side) {
    platform::Transform* panel = side->BandwidthContent ? side->BandwidthContent->transform() : nullptr;
    if (!panel) {
        // Before check-in the side has not looked its panel up yet.
        platform::UIView* view =
            UIManager::Instance().GetPanel(IsHuman(side) ? "PanelBandwidth" : "PanelOpponentBandwidth");
        panel = view ? view->transform() : nullptr;
    }
    return panel ? panel->Find("BandwidthContent") : nullptr;
}

Bandwidth* BandwidthManager::CreateBandwidth(Player* side, const std::string& id, bool isShort,
                                             bool isEmpty) {
    UIPlayerBandwidth* panel = PanelOf(*this, side);
    return panel ? panel->CreateOneBandwidth(side, id, isShort, isEmpty) : nullptr;
}

void BandwidthManager::RemoveBandwidth(Player* side, Bandwidth* pip) {
    if (UIPlayerBandwidth* panel = PanelOf(*this, side)) panel->RemoveOneBandwidth(side, pip);
}

void BandwidthManager::RefreshLongBandwidthLimit(Player* side) {
    // A neutral side would get the opponent's list from the lookup below and resize that row to
    // its own limit.
    if (side->PlayerOwnership == EPlayerOwnership::Neutral) return;
    auto& list = GetLongBandwidthLimitList(side);
    // With a limit of 5 and 3 pips, d is 2 and two empty pips are made. With a limit of 3 and 5
    // pips, d is negative, the first loop is skipped and the second removes indices 4 and 3.
    int d = side->LongBandwidthLimit - static_cast<int>(list.size());
    for (int i = 0; i < d; ++i)
        if (!CreateBandwidth(side, PipRowID(side), false, true)) return;
    // Going from the back keeps the lower indices valid while the list shrinks.
    for (int i = static_cast<int>(list.size()) - 1; i >= side->LongBandwidthLimit; --i)
        RemoveBandwidth(side, list[i]);
}

void BandwidthManager::RefreshLongBandwidth(Player* side) {
    std::vector<Bandwidth*> filled = GetLongBandwidthList(side);
    int count = static_cast<int>(filled.size());
    for (int i = count - 1; i >= side->LongBandwidth; --i) filled[i]->Hide(false);
    if (side->LongBandwidth <= count) return;
    std::vector<Bandwidth*> empty = GetEmptyLongBandwidthList(side);
    // Capped by the empty pips at hand: a count of 5 with 2 filled and 2 empty fills 2, not 3.
    int show = std::min<int>(side->LongBandwidth - count, static_cast<int>(empty.size()));
    for (int i = 0; i < show; ++i) empty[i]->StartShowAnim();
}

void BandwidthManager::RefreshShortBandwidth(Player* side) {
    auto& list = GetShortBandwidthList(side);
    int k = static_cast<int>(list.size());
    if (side->ShortBandwidth < k) {
        // Indices run downwards from a size taken beforehand, so a pip leaving the list does not
        // shift those still to hide. A running append sequence needs no stop, as its callbacks
        // compare the list with the pool again.
        for (int i = k - 1; i >= side->ShortBandwidth; --i) list[i]->Hide(true);
        return;
    }
    // The panel is tested before a sequence starts: without one no pip could be made, and the
    // completion handler below would start one fruitless sequence after another.
    if (side->ShortBandwidth == k || !PanelOf(*this, side)) return;
    // A sequence under way catches up by itself when it ends, keeping the interval between pips.
    platform::SequenceHandle& running = m_appendSequences[side];
    if (running.IsActive()) return;
    auto row = ConfigManager::Instance().GetConfig<ConfigBandwidth>()->GetItem(PipRowID(side));
    float interval = row ? ValueOr(row->AppendTimeInterval) : 0;
    auto appendOne = [this, side] {
        // The pool may have dropped meanwhile: make only what it still lacks.
        if (static_cast<int>(GetShortBandwidthList(side).size()) >= side->ShortBandwidth) return;
        if (Bandwidth* pip = CreateBandwidth(side, PipRowID(side), true, false)) pip->StartShowAnim();
    };
    // The first pip shows at once; a sequence only starts on the next frame.
    appendOne();
    platform::SequenceHandle sequence = platform::Tween::Sequence();
    sequence.AppendInterval(interval);
    // Starts at k + 1 because one pip is already out. Going from 1 pip to 4, one shows now, two
    // follow after one and two intervals, and completion comes after a third.
    for (int i = k + 1; i < side->ShortBandwidth; ++i) {
        sequence.AppendCallback(appendOne);
        sequence.AppendInterval(interval);
    }
    sequence.OnComplete([this, side] {
        // The entry goes before the refresh, which would otherwise find it and might return early.
        // The refresh then picks up any change in the pool since the sequence was built.
        m_appendSequences.erase(side);
        RefreshShortBandwidth(side);
    });
    running = sequence;
}

void BandwidthManager::RefreshBandwidth(Player* side) {
    RefreshLongBandwidthLimit(side);
    RefreshLongBandwidth(side);
    RefreshShortBandwidth(side);
}

void BandwidthManager::BlinkBandwidth(Player* side, int shortCount, int longCount) {
    auto blinkLast = [](const std::vector<Bandwidth*>& pips, int count) {
        int n = static_cast<int>(pips.size());
        // The last pips blink, and the lower bound stops at 0: with 5 pips a count of 2 marks
        // indices 4 and 3, while a count of 7 marks all five.
        for (int i = n - 1; i >= std::max(0, n - count); --i) pips[i]->Blink(true);
    };
    blinkLast(GetShortBandwidthList(side), shortCount);
    blinkLast(GetLongBandwidthList(side), longCount);
}

void BandwidthManager::StopBlinkBandwidth(Player* side) {
    // Switches off every pip rather than the last few, so no earlier blink counts have to be
    // remembered.
    for (Bandwidth* pip : GetShortBandwidthList(side)) pip->Blink(false);
    for (Bandwidth* pip : GetLongBandwidthList(side)) pip->Blink(false);
}
