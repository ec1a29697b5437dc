/*
 * Fills one pooled supply row and shows a pop-up while the pointer rests on it. Init looks up the
 * supply and draws its random card or attachment once, keeping the drawn ID in the row, so every
 * later hover shows the same result. The pointer handlers do nothing until Init has found a config
 * line. Despawning closes the pop-up and drops the click callback and config line, so the next
 * user of the row starts without them.
 */
#include "rewards/UIItemSupply.h"

#include "battle/Player.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/records/Profession.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

namespace {
// The obtainable cards of the primary sets of the side's professions, in profession order; a
// card listed by two professions counts twice.
std::vector<std::string> PrimaryCards(const Player* side, const std::vector<std::string>& ranks) {
    std::vector<std::string> out;
    auto cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    if (!side || !cards) return out;
    for (const auto& profession : side->ProfessionList) {
        if (!profession || !profession->ConfigLine) continue;
        for (const auto& value : profession->ConfigLine->PrimaryCardSet) {
            const std::string id = MyString::ToText(value);
            auto row = cards->IsIDExist(id) ? cards->GetItem(id) : nullptr;
            if (!row || row->IsCannotGet()) continue;
            // An empty rank list means no filter, which is how the opponent draw in Init takes
            // cards of every rank.
            if (!ranks.empty() && std::find(ranks.begin(), ranks.end(), MyString::ToText(row->CardRank)) == ranks.end())
                continue;
            out.push_back(id);
        }
    }
    return out;
}

// Relies on Range leaving out its upper bound: 3 IDs give index 0 to 2. Repeats weigh the draw, so
// in {A, B, A} card A has two chances in three. An empty list gives an empty string, meaning no
// card.
std::string Pick(const std::vector<std::string>& ids) {
    return ids.empty() ? std::string() : ids[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(ids.size())))];
}
}  // namespace

void UIItemSupply::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemSupply")) return;
    pools.RegisterTemplate(std::string("ItemSupply"), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({400, 88});
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.1f, 0.17f, 0.27f, 1));
        auto* self = go.AddComponent<UIItemSupply>();
        self->Btn = go.AddComponent<platform::Button>();
        self->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {64, 64});
        // Icon and name ignore raycasts so that the pointer reaches the row, which holds the
        // button and the hover handlers.
        self->Icon->SetRaycastTarget(false);
        platform::RectTransform::Of(self->Icon->gameObject())->SetAnchoredPosition({-158, 0});
        self->Name = platform::UIFactory::CreateLabel("Name", go.transform(), "", 24, {300, 40});
        self->Name->SetRaycastTarget(false);
        platform::RectTransform::Of(self->Name->gameObject())->SetAnchoredPosition({36, 0});
        // OnClick is read at the time of the click, so the list can assign it after the row is
        // made; while it is unset a click does nothing.
        self->Btn->onClick.AddListener([self] {
            if (self->OnClick) self->OnClick(self);
        });
    }));
}

void UIItemSupply::Init(const std::string& id, Player* caster, bool isNothing) {
    IsNothing = isNothing;
    auto table = ConfigManager::Instance().GetConfig<ConfigSupply>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    // The row is pooled, so an earlier supply's draws must go before the early return below.
    RandomCardID.clear();
    RandomAttachmentID.clear();
    const platform::Sprite* sprite = ConfigLine && ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    Icon->gameObject()->SetActive(sprite != nullptr);
    if (sprite) Icon->SetSprite(sprite->imagePath);
    Name->SetText(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : id);
    if (!ConfigLine) return;
    // At most one kind of draw happens, in this order: own cards by rank, an opponent card, an
    // attachment by tier. A supply with both ranks and tier 2 draws just a card, even if no card
    // matches the ranks.
    std::vector<std::string> ranks;
    for (const auto& rank : ConfigLine->RandomCardWithinProfessionsRank) ranks.push_back(MyString::ToText(rank));
    if (!ranks.empty()) {
        RandomCardID = Pick(PrimaryCards(caster, ranks));
    } else if (MyBool::IsTrue(ConfigLine->RandomPrintingOpponentCard)) {
        RandomCardID = Pick(PrimaryCards(caster ? caster->GetOpponentPlayer() : nullptr, {}));
    } else if (const int tier = MyInt::ToInt(ConfigLine->RandomAttachmentWithTier); tier > 0) {
        auto candidates = ConfigAttachment::GetValidItems(tier, caster);
        if (candidates && !candidates->empty())
            RandomAttachmentID =
                (*candidates)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates->size())))]->ID;
    }
}

void UIItemSupply::OnPointerEnter(platform::PointerEventData&) {
    if (DescBox || !ConfigLine) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the row's size offsets the pop-up from its centre: {200, 44} for the 400 by 88
    // template.
    const platform::Vector2 half = rect->sizeDelta() * 0.5f;
    auto& ui = UIManager::Instance();
    auto attachments = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    // A drawn attachment replaces the supply's own description; otherwise the box shows that
    // description with the drawn card's ID, which may be empty.
    if (auto attachment = !RandomAttachmentID.empty() && attachments ? attachments->GetItem(RandomAttachmentID) : nullptr) {
        const platform::Sprite* sprite = attachment->Icon ? attachment->Icon->Sprite() : nullptr;
        DescBox = ui.PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, sprite ? sprite->imagePath : std::string(),
                                     attachment->Name ? attachment->Name->ToString() : attachment->ID, attachment->GetDesc(),
                                     "", 0, 0, attachment->IconColor);
        return;
    }
    DescBox = ui.PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "", "",
                                 ConfigLine->Desc ? ConfigLine->Desc->ToString() : std::string(), RandomCardID, 0, 0);
}

void UIItemSupply::OnPointerExit(platform::PointerEventData&) {
    HideDescBox();
}

// Can be called repeatedly: clearing DescBox makes a second call return at once and lets the next
// hover open a new box.
void UIItemSupply::HideDescBox() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void UIItemSupply::OnDespawned() {
    HideDescBox();
    OnClick = nullptr;
    ConfigLine = nullptr;
    BaseUI::OnDespawned();
}
