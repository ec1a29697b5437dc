// Card dissolves. The dissolve shader comes with the presentation; until then the name plate hides,
// the rank's exhaust effect and sound play, and the callback keeps the dissolve's time.
#include "cards/Card.h"
#include "core/TimerManager.h"
#include "data/MyString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"

void DissolveManager::DissolveCard(Card* card, float time, bool isPlaySFX, std::function<void()> callback) {
    if (card) {
        if (card->NameBG) card->NameBG->gameObject()->SetActive(false);
        const platform::Vector3 at = card->BG ? card->BG->transform()->position() : card->transform()->position();
        if (const auto& rank = card->RankConfigLine) {
            VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText(rank->CardExhaustVFX), at);
            if (isPlaySFX && rank->CardExhaustSFX) rank->CardExhaustSFX->Play(at);
        }
    }
    if (callback) TimerManager::Instance().SetTimerAndForget(time, std::move(callback));
}

void DissolveManager::ClearCardDissolve(Card* card) {
    if (card && card->NameBG) card->NameBG->gameObject()->SetActive(true);
}
