/*
 * Fills a card with the texts and picture of one unit and moves it in and out by its alpha. Init
 * binds the unit's rows, lays the card out and starts the fade-in, whose last step shows the
 * keyword boxes; Hide forgets the unit, removes the boxes and fades out. CurrentUnitID decides
 * whether Init has work to do, and CardConfig feeds both the card part and the keywords. The two
 * tween handles drive one CanvasGroup, so each fade settles the other before it starts.
 */
#include "battle/UIUnitInfo.h"

#include "battle/UIUnitInfoShared.h"
#include "data/ConfigManager.h"
#include "data/KeywordManager.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

namespace {
// The caller names the duration by a pointer to member, so one null check on the settings serves
// each of them; without settings the duration is 0.
float Seconds(std::shared_ptr<MyFloat> ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? UIPieces::Seconds((*settings).*field) : 0;
}
}  // namespace

UIUnitInfo* UIUnitInfo::Build(platform::Transform* parent) {
    platform::RectTransform* rect = platform::UIFactory::CreateObject("UnitInfo", parent);
    rect->SetSizeDelta({360, 520});
    // On the right, so that the keyword boxes fit to its left.
    rect->SetAnchoredPosition({760, 60});
    auto* info = rect->gameObject()->AddComponent<UIUnitInfo>();
    info->CanvasGroup = rect->gameObject()->AddComponent<platform::CanvasGroup>();
    info->CanvasGroup->SetAlpha(0);
    // It only informs: the pointer goes through to the battlefield.
    info->CanvasGroup->SetBlocksRaycasts(false);
    info->BG = platform::UIFactory::CreateImage("BG", rect->transform(), {360, 520}, platform::Color(0, 0, 0, 0.8f));
    info->BG->gameObject()->AddComponent<platform::VerticalLayoutGroup>()->SetSpacing(6);
    platform::Transform* bg = info->BG->transform();
    info->Icon = UIPieces::AddImage(bg, "Icon", {240, 180});
    info->Name = UIPieces::AddLabel(bg, "Name", 30);
    info->CardDesc = UIPieces::AddLabel(bg, "CardDesc", 22);
    info->UnitDesc = UIPieces::AddLabel(bg, "UnitDesc", 22);
    info->Quote = UIPieces::AddLabel(bg, "Quote", 20);
    for (platform::Label* label : {info->CardDesc, info->UnitDesc, info->Quote}) label->SetWrapping(true);
    return info;
}

void UIUnitInfo::Init(Unit* unit) {
    if (!unit || !unit->ConfigLine) return;
    const ItemConfigUnit& row = *unit->ConfigLine;
    // Hide clears CurrentUnitID, so the same unit can be shown anew after it; otherwise this test
    // would keep the card hidden.
    if (row.ID == CurrentUnitID) return;
    CurrentUnitID = row.ID;
    std::string cardID = MyString::ToText(row.CardInfo);
    // A unit without a card id leaves CardConfig null: the picture and card text are switched off
    // here, and ShowKeywords shows no boxes.
    CardConfig = cardID.empty() ? nullptr : ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(cardID);
    Icon->gameObject()->SetActive(CardConfig != nullptr);
    CardDesc->gameObject()->SetActive(CardConfig != nullptr);
    if (CardConfig) {
        Icon->SetSprite(unit_info::SpritePath(CardConfig->CardImage));
        Icon->SetNativeSize();
        CardDesc->SetText(unit_info::TextOf(CardConfig->Desc));
    }
    auto expand = [unit](const TranslatedStringPtr& text) {
        return unit_info::IsSet(text) ? text->ToStringWithObject(unit) : std::string();
    };
    Name->SetText(expand(row.Name));
    UnitDesc->SetText(expand(row.Desc));
    Quote->SetText(expand(row.Quote));
    Refresh();
    FadeIn();
}

void UIUnitInfo::Refresh() {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(BG->gameObject()));
}

void UIUnitInfo::FadeIn() {
    HideKeywords();
    if (FadeOutTweener.IsActive()) FadeOutTweener.Complete(false);
    // A call while the sequence is active starts its wait over instead of running a second
    // sequence on the same alpha.
    if (FadeInTweener.IsActive()) {
        FadeInTweener.Restart();
        return;
    }
    FadeInTweener = platform::Tween::Sequence();
    // The steps add up: with 0.5, 0.2 and 0.3 seconds the keyword boxes come 1.0 second after the
    // start. The callback reads CardConfig when it runs, so a restarted sequence shows the
    // keywords of the unit bound by then.
    FadeInTweener.AppendInterval(Seconds(&ItemConfigGlobalSetting::UnitInfoShowDelay))
        .Append(platform::Tween::Fade(CanvasGroup, 1.0f, Seconds(&ItemConfigGlobalSetting::UnitInfoFadeDuration)))
        .AppendInterval(Seconds(&ItemConfigGlobalSetting::UnitInfoShowKeywordsDelay))
        .AppendCallback([this] { ShowKeywords(); })
        .SetTarget(this)
        .SetKeepAlive(true);
}

void UIUnitInfo::FadeOut() {
    // Stopped where it is: the card fades out from the alpha it has reached.
    float alpha = CanvasGroup->alpha();
    if (FadeInTweener.IsActive()) FadeInTweener.Complete(false);
    // Completing the fade-in moves the alpha to its end value, so the saved one is put back:
    // stopped at 0.4, the card fades from 0.4 and does not flash to 1.
    CanvasGroup->SetAlpha(alpha);
    if (FadeOutTweener.IsActive()) FadeOutTweener.Kill();
    FadeOutTweener = platform::Tween::Fade(CanvasGroup, 0.0f, Seconds(&ItemConfigGlobalSetting::UnitInfoFadeDuration))
                         .SetTarget(CanvasGroup);
}

void UIUnitInfo::ShowKeywords() {
    // The old boxes go first, because Keywords is the card's handle to them and is overwritten
    // below.
    HideKeywords();
    if (!CardConfig) return;
    std::vector<std::string> ids = CardConfig->GetUnitInfoKeywordsIDs();
    Keywords = KeywordManager::Instance().ShowKeywordsAsideUnitInfo(&ids, this);
}

void UIUnitInfo::HideKeywords() {
    if (!Keywords) return;
    KeywordManager::Instance().HideKeywords(*Keywords);
    Keywords = nullptr;
}

void UIUnitInfo::Hide() {
    CurrentUnitID.clear();
    HideKeywords();
    FadeOut();
}
