#include "rewards/UIRewardContent.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/ItemTechCards.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/cells/CardRewardSetting.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/records/Profession.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIRewardChoiceWidgets.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

float Setting(std::shared_ptr<MyFloat> ItemConfigGlobalSetting::* field) {
    return ConfigGlobalSetting::ValueOf(field);
}

void PlaySound(const std::shared_ptr<SFXPlayer>& sound) {
    if (sound) sound->Play(nullptr);
}

Player* Human() {
    return PlayerManager::Instance().GetMainPlayer();
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& values) {
    std::vector<std::string> out;
    for (const auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

bool Owns(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

template <class T>
T* SpawnIn(const char* name, platform::Transform* parent) {
    platform::Transform* t = Factory::Instance().Create(name, parent);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

const char* const kSlotTemplate = "RewardCardContainer";

void RegisterSlotTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(kSlotTemplate)) return;
    pools.RegisterTemplate(std::string(kSlotTemplate), platform::PoolTemplate([] {
        auto* button = platform::UIViewButton::Create("General", kSlotTemplate, nullptr, "", {240, 330});
        if (auto* label = button->label()) {
            label->SetFontSize(22);
            label->SetWrapping(true);
        }
        button->gameObject()->AddComponent<UIBtn>();
        return button->gameObject();
    }));
}
}  // namespace

std::optional<ERewardType> ParseERewardType(std::string_view text) {
    static constexpr std::pair<std::string_view, ERewardType> kNames[] = {
        {"NewCard", ERewardType::NewCard},
        {"RemoveCard", ERewardType::RemoveCard},
        {"NewCardFromOpponentDeck", ERewardType::NewCardFromOpponentDeck},
        {"Repair", ERewardType::Repair},
        {"ExpandBandwidth", ERewardType::ExpandBandwidth},
        {"SelectOneOfRewards", ERewardType::SelectOneOfRewards},
        {"ShowText", ERewardType::ShowText},
        {"AddMoney", ERewardType::AddMoney},
        {"NewTech", ERewardType::NewTech},
        {"RandomAttachments", ERewardType::RandomAttachments},
        {"ChooseOneCardFromOpponentDeck", ERewardType::ChooseOneCardFromOpponentDeck},
        {"CertainRandomCards", ERewardType::CertainRandomCards},
        {"ChooseOneProfession", ERewardType::ChooseOneProfession},
        {"AddStrangelet", ERewardType::AddStrangelet},
    };
    for (const auto& [name, value] : kNames)
        if (name == text) return value;
    return std::nullopt;
}

void UIRewardContent::Build() {
    auto* root = transform();
    Detail = platform::UIFactory::CreateLabel("Detail", root, "", 30, {1200, 60});
    Detail->SetAlignment(platform::TextAlignment::Center);
    Detail->SetRichText(true);
    Detail->gameObject()->SetActive(false);
    auto* container = platform::UIFactory::CreateObject("Container", root);
    container->SetSizeDelta({1360, 380});
    Container = container->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    Container->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    Container->SetChildControlWidth(false);
    Container->SetChildControlHeight(false);
    Container->SetChildForceExpandWidth(false);
    Container->SetChildForceExpandHeight(false);
    CanvasGroup = container->gameObject()->AddComponent<platform::CanvasGroup>();
    RegisterSlotTemplate();
    UIItemRewardSelect::RegisterTemplate();
    UIItemRewardAttachment::RegisterTemplate();
    UIItemRewardProfessionContainer::RegisterTemplate();
    UIItemCertainProfession::RegisterTemplate();
    ItemRewardTech::RegisterTemplate();
}

void UIRewardContent::SyncAlpha() {
    if (CanvasGroup && Container) CanvasGroup->SetAlpha(Container->transform()->childCount() > 0 ? 1.f : 0.f);
}

void UIRewardContent::Update() {
    SyncAlpha();
}

void UIRewardContent::LateUpdate() {
    SyncAlpha();
}

bool UIRewardContent::IsStartingReward() {
    return SaveData::Data && SaveData::Data->ExploredStarNodeCount < 1;
}

void UIRewardContent::AddListeners() {
    if (IsListenersAdded) return;
    IsListenersAdded = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this, &UIRewardContent::OnClickRewardCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this, &UIRewardContent::OnClickCardInPopShow);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this, &UIRewardContent::OnClickRewardTech);
    bus.AddListener(CommonValue::GameEvent_UI_SelectCertainRandomCardsProfession, this,
                    &UIRewardContent::OnClickCertainRandomCardsProfession);
    bus.AddListener(CommonValue::GameEvent_UI_SelectNextProfession, this, &UIRewardContent::OnClickProfessionContainer);
}

void UIRewardContent::RemoveListeners() {
    if (!IsListenersAdded) return;
    IsListenersAdded = false;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this, &UIRewardContent::OnClickRewardCard);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this, &UIRewardContent::OnClickCardInPopShow);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this, &UIRewardContent::OnClickRewardTech);
    bus.RemoveListener(CommonValue::GameEvent_UI_SelectCertainRandomCardsProfession, this,
                       &UIRewardContent::OnClickCertainRandomCardsProfession);
    bus.RemoveListener(CommonValue::GameEvent_UI_SelectNextProfession, this, &UIRewardContent::OnClickProfessionContainer);
}

void UIRewardContent::ShowDetail(const std::string& text, Ready ready) {
    Detail->gameObject()->SetActive(true);
    ExtendFunc::SetText(Detail, text, true);
    TimerManager::Instance().SetTimer(TextReadyDelay, std::move(ready), this, false);
}

void UIRewardContent::Init(std::shared_ptr<ItemConfigReward> line, Ready ready) {
    ConfigLine = std::move(line);
    if (!ready) ready = [] {};
    AddListeners();
    const std::string typeText = ConfigLine ? MyString::ToText(ConfigLine->RewardType) : std::string();
    auto parsed = ParseERewardType(typeText);
    Container->SetPadding({});
    Container->SetSpacing(0);
    Detail->gameObject()->SetActive(false);
    if (!ConfigLine || !parsed) {
        // A kind the row does not name cannot be shown; the step goes on as if it had nothing.
        Logger::LogError(fmt::format("ConfigReward row \"{}\": RewardType \"{}\" names no reward kind",
                                     ConfigLine ? ConfigLine->ID : std::string(), typeText));
        Type = ERewardType::ShowText;
        ready();
        return;
    }
    Type = *parsed;
    PlaySound(ConfigLine->ShowSFX);
    PlaySound(ConfigLine->ShowSFX2);
    Player* human = Human();
    const auto& row = *ConfigLine;
    auto widgetsReady = [this, ready] { TimerManager::Instance().SetTimer(WidgetsReadyDelay, ready, this, false); };
    switch (Type) {
        case ERewardType::NewCard:
            ShowCards(row.ObtainCards ? row.ObtainCards->GetReward(human, IsStartingReward()) : Texts(row.ObtainOneOfCertainCards),
                      ready);
            break;
        case ERewardType::RemoveCard: InitRemoveCard(ready); break;
        case ERewardType::NewCardFromOpponentDeck:
            ShowCards(row.ObtainCards && human ? row.ObtainCards->GetReward(human->GetOpponentPlayer(), IsStartingReward())
                                               : std::vector<std::string>{},
                      ready);
            break;
        case ERewardType::Repair: {
            const int v = row.RepairMothership ? row.RepairMothership->GetValue() : 0;
            if (human) human->Heal(v, true);
            ShowDetail(TranslatedString::Get("Battle|Repair_Mothership_X")->ToStringFormat(v), ready);
            break;
        }
        case ERewardType::ExpandBandwidth: {
            const int add = MyInt::ToInt(row.AddBandwidthLimit);
            if (human) human->ExtraLongBandwidthLimit += add;
            int k = 0;
            for (const auto& pair : row.ForceAddCardsFromProfessionsRandomly) k += pair ? MyInt::ToInt(pair->Int) : 0;
            ShowDetail(k < 1 ? TranslatedString::Get("Battle|Add_Bandwidth_Limit_X")->ToStringFormat(add)
                             : TranslatedString::Get("Battle|Add_Bandwidth_Limit_X_And_Add_Y_Virus_To_Deck")->ToStringFormat(add, k),
                       ready);
            break;
        }
        case ERewardType::SelectOneOfRewards: {
            for (const std::string& id : Texts(row.SelectOneOfRewards)) {
                auto* select = SpawnIn<UIItemRewardSelect>("UIItemRewardSelect", Container->transform());
                if (!select) continue;
                auto resolved = ConfigReward::GetMappingItem(id);
                const std::string kind = resolved ? MyString::ToText(resolved->RewardType) : std::string();
                std::string parameter;
                if (kind == "Repair" && human && human->Health) {
                    parameter = fmt::format("{}/{}", human->Health->GetValue(), human->Health->MaxValue());
                } else if (kind == "AddMoney" && resolved && !resolved->AddMoney.empty() && SaveData::Data) {
                    auto money = ConfigManager::Instance().GetConfig<ConfigMoney>();
                    std::vector<std::string> lines;
                    for (const std::string& currency : Texts(resolved->AddMoney)) {
                        auto currencyRow = money ? money->GetItem(currency) : nullptr;
                        lines.push_back(fmt::format("{}{}{}", currencyRow && currencyRow->Name ? currencyRow->Name->ToString() : currency,
                                                    Text("Punctuation|Colon"), MoneyManager::Instance().GetMoney(currency)));
                    }
                    for (size_t i = 0; i < lines.size(); ++i) parameter += (i ? "\n" : "") + lines[i];
                }
                select->Init(id, parameter);
            }
            widgetsReady();
            break;
        }
        case ERewardType::ShowText:
            ShowDetail(row.ShowText ? row.ShowText->ToString() : std::string(), ready);
            break;
        case ERewardType::AddMoney: {
            std::string list;
            auto money = ConfigManager::Instance().GetConfig<ConfigMoney>();
            for (size_t i = 0; i < row.AddMoney.size(); ++i) {
                const std::string currency = MyString::ToText(row.AddMoney[i]);
                const int a = i < row.AddMoneyCount.size() && row.AddMoneyCount[i] ? row.AddMoneyCount[i]->GetValue() : 0;
                MoneyManager::Instance().AddMoney(currency, a);
                auto currencyRow = money ? money->GetItem(currency) : nullptr;
                if (i) list += Text("Punctuation|Comma");
                list += fmt::format("{}{}{}", a, currencyRow ? Util::GetEmojiText(MyString::ToText(currencyRow->Emoji)) : std::string(),
                                    currencyRow && currencyRow->Name ? currencyRow->Name->ToString() : currency);
                if (human) VFXManager::Instance().PlayAddMoneyVFX(Detail->transform()->position(), human, currency, a);
            }
            if (!row.AddMoney.empty()) PlaySound(ConfigGlobalSetting::GetConfig() ? ConfigGlobalSetting::GetConfig()->BonusMoneySFX : nullptr);
            ShowDetail(fmt::format("{}{}{}", Text("Battle|Gain_Money"), Text("Punctuation|Colon"), list), ready);
            break;
        }
        case ERewardType::NewTech: {
            const std::vector<std::string> offer =
                StrategyManager::Instance().GetUnboughtTechIDs(nullptr, MyInt::ToInt(row.ObtainTeches));
            if (offer.empty()) {
                Detail->gameObject()->SetActive(true);
                ExtendFunc::SetText(Detail, Text("Battle|All_Teches_Acquired"), true);
            }
            for (const std::string& id : offer)
                if (auto* tech = SpawnIn<ItemRewardTech>("ItemRewardTech", Container->transform())) tech->Init(id);
            widgetsReady();
            break;
        }
        case ERewardType::RandomAttachments: {
            std::vector<std::string> ids;
            if (!row.ObtainAttachments.empty()) {
                const int count = row.ObtainAttachments.size() > 1 && row.ObtainAttachments[1] ? row.ObtainAttachments[1]->GetValue() : 0;
                for (int i = 0; i < count; ++i) {
                    const int tier = row.ObtainAttachments[0] ? row.ObtainAttachments[0]->GetValue() : 0;
                    auto candidates = ConfigAttachment::GetValidItems(tier, human);
                    if (candidates && !candidates->empty())
                        ids.push_back((*candidates)[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates->size())))]->ID);
                }
            } else {
                ids = Texts(row.ObtainCertainAttachments);
            }
            if (!ids.empty() && SaveData::Data) {
                SaveData::Data->AddAttachments(ids);
                int rank = 0;
                auto table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
                for (const std::string& id : ids)
                    if (auto attachment = table ? table->GetItem(id) : nullptr) rank = std::max(rank, MyInt::ToInt(attachment->Rank));
                if (auto settings = ConfigGlobalSetting::GetConfig())
                    PlaySound(rank == 1   ? settings->Rank1AttachmentAcquiredSFX
                              : rank == 2 ? settings->Rank2AttachmentAcquiredSFX
                              : rank == 3 ? settings->Rank3AttachmentAcquiredSFX
                                          : settings->Rank4AttachmentAcquiredSFX);
            }
            for (const std::string& id : ids)
                if (auto* widget = SpawnIn<UIItemRewardAttachment>("UIItemRewardAttachment", Container->transform())) widget->Init(id);
            widgetsReady();
            break;
        }
        case ERewardType::ChooseOneCardFromOpponentDeck: {
            auto cards = GetCardsFromOpponentDeck();
            UIManager::Instance().PopCardsToShow(
                &cards, true,
                [this, ready](const UIManager::CardList*) { TimerManager::Instance().SetTimer(TextReadyDelay, ready, this, false); },
                [](Card* card) {
                    Player* owner = Human();
                    if (!card || !owner) return;
                    owner->AddCardToDeck(card->ThisOneCard, false, false, false);
                    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseCardInDeckAsReward, card);
                },
                true, "", "-", false, false);
            break;
        }
        case ERewardType::CertainRandomCards: {
            auto table = ConfigManager::Instance().GetConfig<ConfigProfession>();
            const std::vector<std::string> professions = SaveData::Data ? SaveData::Data->ProfessionsList : std::vector<std::string>{};
            for (const std::string& id : professions) {
                auto profession = table ? table->GetItem(id) : nullptr;
                if (!profession) continue;
                if (!MyString::ToText(profession->Type).empty() || profession->IsNextProfession(professions))
                    if (auto* widget = SpawnIn<UIItemCertainProfession>("UIItemCertainProfession", Container->transform()))
                        widget->Init(profession);
            }
            widgetsReady();
            break;
        }
        case ERewardType::ChooseOneProfession: {
            std::vector<std::string> candidates = Texts(row.ChooseOneNewProfession);
            const std::vector<std::string> owned = SaveData::Data ? SaveData::Data->ProfessionsList : std::vector<std::string>{};
            if (candidates.empty() && MyBool::IsTrue(row.ChooseOneNextProfession)) {
                auto table = ConfigManager::Instance().GetConfig<ConfigProfession>();
                for (const std::string& id : owned)
                    if (auto profession = table ? table->GetItem(id) : nullptr)
                        for (const std::string& next : Texts(profession->NextProfessions)) candidates.push_back(next);
            }
            std::erase_if(candidates, [&](const std::string& id) { return Owns(owned, id); });
            if (candidates.empty()) {
                ready();
                break;
            }
            for (const std::string& id : candidates)
                if (auto* widget = SpawnIn<UIItemRewardProfessionContainer>("UIItemRewardProfessionContainer", Container->transform()))
                    widget->Init(id);
            widgetsReady();
            break;
        }
        case ERewardType::AddStrangelet: {
            std::string text;
            if (row.AddStrangelet) {
                const int v = row.AddStrangelet->GetValue();
                if (UserData::Data) UserData::Data->AddStrangelet(v);
                text = std::to_string(v);
            }
            ShowDetail(TranslatedString::Get("Menu|Find_Strangelet_X")->ToStringFormat(text), ready);
            break;
        }
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(Container->gameObject()));
    SyncAlpha();
}

void UIRewardContent::ShowCards(const std::vector<std::string>& ids, Ready ready) {
    Container->SetPadding({40, 40, 0, 0});
    Container->SetSpacing(80);
    Player* human = Human();
    const float interval = Setting(&ItemConfigGlobalSetting::BattleResultRewardAppearTimeInterval);
    for (const std::string& id : ids) {
        Card* card = human ? CardManager::Instance().CreateCardAt(OneCard::Create(id), Container->transform(), human) : nullptr;
        if (!card) continue;
        card->SetInPosition(ECardInPosition::Reward);
        if (card->BGImage) {
            card->BGImage->SetAlpha(0);
            platform::Tween::Fade(card->BGImage, 1, interval).SetTarget(card->BGImage);
        }
        if (UserData::Data) UserData::Data->PlayerSeeCard(id);
    }
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(Container->gameObject()));
    TimerManager::Instance().SetTimer(interval, std::move(ready), this, false);
}

void UIRewardContent::InitRemoveCard(Ready ready) {
    const int n = MyInt::ToInt(ConfigLine->RemoveCardCount);
    RemoveCardContainerIndex = -1;
    IsWaitingCardRemove = true;
    RemoveCardDict.clear();
    Container->SetSpacing(60);
    for (int i = 0; i < n; ++i) {
        auto* slot = SpawnIn<UIBtn>(kSlotTemplate, Container->transform());
        if (!slot) continue;
        RemoveCardDict[i] = nullptr;
        slot->SetText(Text("Strategy|Click_To_Exhaust_Card"));
        slot->EventOnClick.AddListener([this, i] { OnClickCardContainer(i); });
    }
    ready();
}

void UIRewardContent::OnClickCardContainer(int index) {
    auto it = RemoveCardDict.find(index);
    if (it == RemoveCardDict.end() || it->second) return;
    RemoveCardContainerIndex = index;
    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
}

void UIRewardContent::OnClickCardInPopShow(Card* card) {
    if (Type != ERewardType::RemoveCard || RemoveCardContainerIndex < 0 || !card) return;
    auto it = RemoveCardDict.find(RemoveCardContainerIndex);
    UIPanelBaseCore* shower = nullptr;
    if (platform::UIView* view = UIManager::Instance().GetPanel("PanelShowCards"))
        shower = view->gameObject()->GetComponent<UIPanelBaseCore>();
    if (it == RemoveCardDict.end() || it->second || !shower || !shower->IsVisible()) return;
    Player* human = Human();
    if (!human) return;
    auto oneCard = card->ThisOneCard;
    human->RemoveCardFromDeck(oneCard);
    UIManager::Instance().HidePopCardsToShowPanel();
    platform::Transform* slot = Container->transform()->GetChild(RemoveCardContainerIndex);
    Card* shown = CardManager::Instance().CreateCardAt(oneCard, slot, human);
    if (shown) shown->SetInPosition(ECardInPosition::Unknown);
    it->second = shown;
    RemoveCardContainerIndex = -1;
    if (std::none_of(RemoveCardDict.begin(), RemoveCardDict.end(), [](const auto& kv) { return kv.second == nullptr; }))
        FinishCardRemove();
}

void UIRewardContent::FinishCardRemove() {
    std::vector<Card*> cards;
    for (const auto& [index, card] : RemoveCardDict)
        if (card) cards.push_back(card);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerFinishRemovingCards, cards);
}

void UIRewardContent::OnClickRewardCard(Card* chosen) {
    const float duration = Setting(&ItemConfigGlobalSetting::CardExhaustDissolveDuration);
    auto* container = Container->transform();
    for (int i = 0; i < container->childCount(); ++i) {
        Card* card = container->GetChild(i)->gameObject()->GetComponent<Card>();
        if (!card || card == chosen) continue;
        card->IsInteractable = false;
        DissolveManager::Instance().DissolveCard(card, duration, true, nullptr);
    }
}

void UIRewardContent::OnClickRewardTech(ItemRewardTech* taken) {
    const float interval = Setting(&ItemConfigGlobalSetting::BattleResultRewardAppearTimeInterval);
    const std::string vfx = [] {
        auto settings = ConfigGlobalSetting::GetConfig();
        return settings ? MyString::ToText(settings->DissolveVFX) : std::string();
    }();
    auto* container = Container->transform();
    for (int i = 0; i < container->childCount(); ++i) {
        auto* tech = container->GetChild(i)->gameObject()->GetComponent<ItemRewardTech>();
        if (!tech || !tech->CanvasGroup) continue;
        if (tech == taken) {
            platform::Tween::Fade(tech->CanvasGroup, 0, interval).SetDelay(interval).SetEase(platform::Ease::Linear).SetTarget(tech->CanvasGroup);
            continue;
        }
        tech->IsTaken = true;
        platform::Tween::Fade(tech->CanvasGroup, 0, interval).SetEase(platform::Ease::Linear).SetTarget(tech->CanvasGroup);
        if (!vfx.empty()) VFXManager::Instance().PlayVFXAtUILayerOneShot(vfx, tech->transform()->position());
    }
}

void UIRewardContent::OnClickCertainRandomCardsProfession(ItemConfigProfession* profession) {
    if (!profession || !ConfigLine) return;
    UIPanelBattleResult* panel = UIPanelBattleResult::Get();
    if (panel && panel->ClickMask) panel->ClickMask->SetActive(true);
    Factory::Instance().DestroyChildren(Container->transform());
    const std::string id = profession->ID;
    std::vector<std::string> offer;
    if (ConfigLine->ObtainCertainRandomCards)
        offer = ConfigLine->ObtainCertainRandomCards->GetRewardWithCertainProfession(Human(), id);
    ShowCards(offer, [panel] {
        if (panel && panel->ClickMask) panel->ClickMask->SetActive(false);
    });
}

void UIRewardContent::OnClickProfessionContainer(UIItemRewardProfessionContainer* container) {
    if (!container || !container->ConfigLine) return;
    auto profession = container->ConfigLine;
    const std::string name = profession->Name ? profession->Name->ToString() : profession->ID;
    UIManager::Instance().PopQuestion(
        "", TranslatedString::Get("Menu|Are_You_Sure_To_Select_This_Next_Profession_X")->ToStringFormat(name), "",
        std::vector<std::string>{Text("Menu|Cancel"), Text("Menu|Sure")},
        std::vector<UIManager::Action>{nullptr, [this, profession] {
                                           StrategyManager::Instance().AcquireProfession(profession->ID);
                                           OnClickCertainRandomCardsProfession(profession.get());
                                       }});
}

std::vector<std::shared_ptr<OneCard>> UIRewardContent::GetCardsFromOpponentDeck() const {
    std::vector<std::shared_ptr<OneCard>> cards;
    Player* human = Human();
    Player* opponent = human ? human->GetOpponentPlayer() : nullptr;
    auto professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    auto cardTable = ConfigManager::Instance().GetConfig<ConfigCard>();
    if (!opponent || !professions || !cardTable) return cards;
    for (const auto& entry : opponent->ProfessionList) {
        auto profession = entry ? entry->ConfigLine : nullptr;
        if (!profession) continue;
        for (const std::string& cardID : Texts(profession->PrimaryCardSet)) {
            auto card = cardTable->IsIDExist(cardID) ? cardTable->GetItem(cardID) : nullptr;
            if (card && !card->IsCannotGet()) cards.push_back(OneCard::Create(cardID));
        }
    }
    return cards;
}

void UIRewardContent::Clear() {
    RemoveListeners();
    auto* container = Container->transform();
    auto removeCards = [container] {
        for (int i = container->childCount() - 1; i >= 0; --i)
            if (Card* card = container->GetChild(i)->gameObject()->GetComponent<Card>()) CardManager::Instance().RemoveCard(card);
    };
    switch (Type) {
        case ERewardType::NewCard:
        case ERewardType::NewCardFromOpponentDeck: removeCards(); break;
        case ERewardType::RemoveCard:
            for (int i = 0; i < container->childCount(); ++i)
                for (Card* card : container->GetChild(i)->gameObject()->GetComponentsInChildren<Card>(true))
                    CardManager::Instance().RemoveCard(card);
            Factory::Instance().DestroyChildren(container);
            RemoveCardDict.clear();
            break;
        case ERewardType::SelectOneOfRewards: Factory::Instance().DestroyChildren(container); break;
        case ERewardType::NewTech:
        case ERewardType::RandomAttachments:
            Detail->gameObject()->SetActive(false);
            Factory::Instance().DestroyChildren(container);
            break;
        case ERewardType::CertainRandomCards:
        case ERewardType::ChooseOneProfession:
            removeCards();
            Factory::Instance().DestroyChildren(container);
            break;
        default: Detail->gameObject()->SetActive(false); break;
    }
    // The cards fly or burn out of the container; what is still there is not this row's any more.
    RemoveCardContainerIndex = -1;
    SyncAlpha();
}
