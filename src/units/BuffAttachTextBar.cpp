/*
 * Shows a buff's attached text as one replayable sequence: the box rises while it fades in, stays,
 * then fades out. Two canvas groups share the work: the outer one is switched by whether the main
 * player sees the owner, the inner one belongs to the sequence. Init must run before a text can
 * pop, since it stores the player that both checks use.
 */
#include "units/BuffAttachTextBar.h"

#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "data/MyValue.h"
#include "data/EmojiText.h"
#include "data/MyFloat.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void BuffAttachTextBar::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({200, 40});
    auto* bar = go.AddComponent<BuffAttachTextBar>();
    bar->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    bar->CanvasGroup->SetBlocksRaycasts(false);
    bar->Box = UIPieces::Child(go.transform(), "Box", {200, 40});
    // A group of its own, because Update writes the outer alpha every frame and would overwrite a
    // fade there.
    bar->BoxCG = bar->Box->gameObject()->AddComponent<platform::CanvasGroup>();
    bar->NewBuffText = UIPieces::AddLabel(bar->Box->transform(), "NewBuffText", 20);
    bar->NewBuffText->SetRaycastTarget(false);
}

void BuffAttachTextBar::Init(Unit* unit) {
    Owner = unit;
    // Set before RefreshPos, which places the bar with this offset.
    if (unit && unit->ConfigLine) UIOffset = unit->ConfigLine->BuffBarUIOffset;
    RefreshPos();
    if (NewBuffText) NewBuffText->SetAlpha(0);
    if (BoxCG) BoxCG->SetAlpha(0);
    MainPlayer = PlayerManager::Instance().GetMainPlayer();
}

void BuffAttachTextBar::Update() {
    BaseUnitBar::Update();
    if (!CanvasGroup) return;
    // Written after the base update, so this on or off value replaces whatever alpha a base fade
    // has set.
    CanvasGroup->SetAlpha(Owner && MainPlayer && Owner->IsPlayerSeeMe(MainPlayer) ? 1.0f : 0.0f);
}

void BuffAttachTextBar::PopBuffAttachedText(Buff* buff) {
    // Visibility is judged on the unit that carries the buff, reached through the buff's
    // container, not on this bar's Owner.
    Unit* unit = buff && buff->Owner ? buff->Owner->Target : nullptr;
    if (!unit || !MainPlayer || !unit->IsPlayerSeeMe(MainPlayer)) return;
    if (unit->Cell && unit->Cell->IsCoveredByFog(MainPlayer)) return;
    const auto& text = buff->ConfigLine ? buff->ConfigLine->PopAttachedText : nullptr;
    const std::string shown = text ? text->ToString() : std::string();
    if (shown.empty() || !Box || !BoxCG || !NewBuffText) return;
    auto s = ConfigGlobalSetting::GetConfig();
    if (!s) return;
    EmojiText::Get(NewBuffText)->SetText(shown, true, nullptr, false);
    // Position, colour and alpha are put back on each pop, since an earlier text may have been cut
    // off halfway.
    Box->SetAnchoredPosition(s->NewBuffTextFromHeight);
    NewBuffText->SetColor(s->NewBuffTextColor);
    BoxCG->SetAlpha(0);
    if (NewBuffTextSeq.IsActive()) {
        // Only the text, start position and colour are read anew here; the durations and the end
        // height stay those of the first pop.
        NewBuffTextSeq.Restart();
        return;
    }
    const float duration = ValueOr(s->NewBuffTextDuration);
    platform::RectTransform* box = Box;
    platform::CanvasGroup* group = BoxCG;
    // The fade-in is joined to the rise, the rest follows in turn: with a duration of 0.5, a keep
    // time of 1 and a fade time of 0.3, the text is gone after 1.8 seconds.
    NewBuffTextSeq =
        platform::Tween::Sequence()
            .Append(platform::Tween::To([box] { return box->anchoredPosition(); },
                                        [box](platform::Vector2 p) { box->SetAnchoredPosition(p); },
                                        s->NewBuffTextToHeight, duration)
                        .SetEase(platform::Ease::Linear))
            .Join(platform::Tween::Fade(group, 1.0f, duration).SetEase(platform::Ease::Linear))
            .AppendInterval(ValueOr(s->NewBuffTextKeepTime))
            .Append(platform::Tween::Fade(group, 0.0f, ValueOr(s->NewBuffTextFadeTime))
                        .SetEase(platform::Ease::Linear));
    NewBuffTextSeq.SetKeepAlive(true).SetLink(gameObject());
}
