// Icons that fly for money gained or stolen and for attachments gained.
#include <algorithm>

#include "battle/Player.h"
#include "campaign/MoneyManager.h"
#include "campaign/UIGlobalMoneyIcon.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyFloat.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "starmap/UIPanelBanner.h"
#include "ui/UINonRaycastTargetImage.h"

namespace {
constexpr int MaxMoneyIcons = 12;

// Parent for the flying icons. Null without a scene or once the layer is gone, and the money
// effects pass that null on as it is.
platform::Transform* UIVFXLayer() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* layer = scene ? scene->UIVFXLayer.Get() : nullptr;
    return layer ? layer->transform() : nullptr;
}

platform::Transform* IntentionCentre() {
    platform::RectTransform* centre = UIOpponentIntention::Instance().CenterNode;
    return platform::IsAlive(centre) ? centre->transform() : nullptr;
}

// Reads one global setting through a member pointer. Without a settings row every radius and
// duration becomes 0 instead of stopping the effect.
float Setting(MyFloatPtr ItemConfigGlobalSetting::*field) {
    auto s = ConfigGlobalSetting::GetConfig();
    return s ? MyFloat::ToFloat((*s).*field) : 0.0f;
}

// Turns an amount into a number of icons: 1 gives 1, 7 gives 7 and 500 gives 12, so a large gain
// does not flood the layer.
int IconCount(int amount) {
    return std::clamp(amount, 1, MaxMoneyIcons);
}
}  // namespace

// Notes the request before any check, so MoneyVFXs also holds the calls that show nothing: an
// amount of 0 or less, or no target on screen.
void VFXManager::PlayAddMoneyVFX(platform::Vector3 from, Player* player, const std::string& id, int amount) {
    MoneyVFXs.push_back({player, nullptr, id, amount, from});
    if (amount <= 0) return;
    // Only a known player other than the main one sends the icons to the intention centre; a null
    // player counts as the main player and uses the money icon of this id.
    platform::Transform* target = player && !player->IsMainPlayer() ? IntentionCentre()
                                                                    : UIGlobalMoneyIcon::GetGlobalMoneyIconTran(id);
    if (!target) return;
    using S = ItemConfigGlobalSetting;
    MoneyManager::Instance().ShowMoneyIconsAtUIPosAndMoveToUIPos(
        id, IconCount(amount), UIVFXLayer(), from, target->position(), Setting(&S::MoneyPopVFXRandomRadius),
        Setting(&S::MoneyPopVFXMoveDuration1), Setting(&S::MoneyPopVFXPauseDuration), Setting(&S::MoneyPopVFXMoveDuration2));
}

// Flies stolen money between the intention centre and the player's own money display. The thief
// alone decides the direction; the victim is only recorded.
void VFXManager::PlayMoneyStolenVFX(Player* thief, Player* victim, const std::string& id, int amount) {
    MoneyVFXs.push_back({thief, victim, id, amount, {}});
    if (amount <= 0) return;
    platform::Transform* centre = IntentionCentre();
    platform::Transform* money = UIGlobalMoneyIcon::GetGlobalMoneyIconTran(id);
    // A money id without an icon on screen falls back to the banner portrait, so the theft is
    // still seen.
    if (!money)
        if (platform::RectTransform* portrait = UIPanelBanner::Portrait.Get()) money = portrait->transform();
    if (!centre || !money) return;
    // A null thief counts as the opponent, so the icons then leave the player's money and end at
    // the centre.
    bool byHuman = thief && thief->IsMainPlayer();
    platform::Transform* start = byHuman ? centre : money;
    platform::Transform* end = byHuman ? money : centre;
    using S = ItemConfigGlobalSetting;
    MoneyManager::Instance().ShowStealMoney(
        id, IconCount(amount), UIVFXLayer(), start->position(), {0, 0}, end->position(),
        Setting(&S::MoneyPopVFXRandomRadius), Setting(&S::MoneyPopVFXTimeInterval), Setting(&S::MoneyPopVFXMoveDuration1),
        Setting(&S::MoneyPopVFXMoveDuration2), Setting(&S::MoneyPopVFXPauseDuration), Setting(&S::MoneyPopVFXMoveDuration3));
}

// Shows one icon per attachment gained: it appears at the screen centre, drifts to a random nearby
// point, pauses, then moves to the portrait. A count of 0 or less runs no loop, and an unknown id
// still flies, as a white image without a sprite path.
void VFXManager::PlayAddAttachmentVFX(Player*, const std::string& id, int count) {
    platform::RectTransform* portrait = UIPanelBanner::Portrait.Get();
    if (!portrait) return;
    auto row = ConfigManager::Instance().GetConfig<ConfigAttachment>()->GetItem(id);
    using S = ItemConfigGlobalSetting;
    for (int i = 0; i < count; ++i) {
        platform::Transform* tran = Factory::Instance().Create("NonRaycastTargetImage", portrait->transform());
        auto* image = tran ? tran->gameObject()->GetComponent<UINonRaycastTargetImage>() : nullptr;
        // An object lacking the expected component or icon goes straight back to the factory; the
        // other icons still play.
        if (!image || !image->Icon) {
            if (tran) Factory::Instance().Destroy(tran);
            continue;
        }
        const platform::Sprite* sprite = row && row->Icon ? row->Icon->Sprite() : nullptr;
        image->Icon->SetSprite(sprite ? sprite->imagePath : std::string());
        image->Icon->SetColor(row ? row->IconColor : platform::Color::white());
        image->Icon->SetNativeSize();
        auto* rect = platform::RectTransform::GetOrAdd(tran->gameObject());
        // Halves the size SetNativeSize has just set, so that call has to come first: 100 by 80
        // becomes 50 by 40.
        rect->SetSizeDelta(rect->sizeDelta() * 0.5f);
        // The position is set before the sequence is built, because the scatter below is added to
        // the anchored position read at that moment.
        tran->SetPosition(CommonValue::CenterOfScreenInUICameraWorldPos());
        platform::Vector2 scatter = platform::Random::insideUnitCircle() * Setting(&S::MoneyPopVFXRandomRadius);
        platform::Weak<platform::GameObject> icon(tran->gameObject());
        // The portrait's position is read once here, so a portrait that moves during the flight is
        // not followed. The link ties the sequence to the icon's lifetime.
        platform::Tween::Sequence()
            .Append(platform::Tween::AnchorPos(rect, rect->anchoredPosition() + scatter, Setting(&S::MoneyPopVFXMoveDuration1)))
            .AppendInterval(Setting(&S::MoneyPopVFXPauseDuration))
            .Append(platform::Tween::Move(tran, portrait->transform()->position(), Setting(&S::MoneyPopVFXMoveDuration2)))
            .SetLink(tran->gameObject())
            .OnComplete([icon] {
                platform::GameObject* go = icon.Get();
                if (!go) return;
                // White undoes the row's tint before the factory takes the object back.
                if (auto* img = go->GetComponent<UINonRaycastTargetImage>())
                    if (img->Icon) img->Icon->SetColor(platform::Color::white());
                Factory::Instance().Destroy(go->transform());
            });
    }
}
