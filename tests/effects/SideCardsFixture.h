#pragma once
// To-player effect rows made in code that act on the cards of sides holding real card objects
// (tests/effects/fixtures/sidecards). The human side can hold back the end of its hand adds and
// exhausts, to see which actions wait for them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "cards/CardSideFixture.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"

namespace effects_test {

class HoldingSide : public testing_support::HumanSide {
public:
    using Base = testing_support::HumanSide;
    using Base::Base;
    bool holdHandAdds = false;
    bool holdExhausts = false;
    std::vector<std::function<void()>> held;

    void AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) override {
        if (!holdHandAdds) return Base::AddCardToHand(std::move(oneCard), std::move(finishCall));
        Base::AddCardToHand(std::move(oneCard), nullptr);
        held.push_back(std::move(finishCall));
    }
    void MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall,
                                             bool isTriggerEffect) override {
        if (!holdExhausts) return Base::MoveCardToCenterOfScreenThenExhaust(card, std::move(finishCall), isTriggerEffect);
        Base::MoveCardToCenterOfScreenThenExhaust(card, nullptr, isTriggerEffect);
        held.push_back(std::move(finishCall));
    }
    std::vector<bool> drawPileAnims;
    void AddCardsToDrawPile(std::vector<std::shared_ptr<OneCard>> oneCards, bool isRandomInsert,
                            bool isPlayAnim) override {
        drawPileAnims.push_back(isPlayAnim);
        Base::AddCardsToDrawPile(std::move(oneCards), isRandomInsert, isPlayAnim);
    }
    // Lets the held arrivals finish, oldest first; arrivals they start are held again.
    void ReleaseHeld() {
        auto calls = std::move(held);
        held.clear();
        for (auto& call : calls)
            if (call) call();
    }
};

class SideCardsFixture : public testing_support::CardSideFixture {
protected:
    std::string DataFolder() const override { return "sidecards"; }

    void SetUp() override {
        CardSideFixture::SetUp();
        // The human side is replaced by one that can hold its hand adds.
        auto& list = PlayerManager::Instance().PlayerList;
        auto holding = std::make_unique<HoldingSide>("side_human");
        holding->PlayerOwnership = EPlayerOwnership::Player;
        holding->ExtraHandLimit = 10;
        std::replace(list.begin(), list.end(), static_cast<Player*>(human.get()), static_cast<Player*>(holding.get()));
        side = holding.get();
        human = std::move(holding);
        round.ParticipantList = {human.get(), opponent.get(), neutral.get()};
        TurnManager::Instance().CurrentRound = &round;
        exe = std::make_shared<EffectExecuteStruct>();
        exe->Binder = MainScene::Instance();
        exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
        exe->OriginalCaster = human.get();
        exe->AllEffectsCount = 1;
    }
    void TearDown() override {
        TurnManager::Instance().CurrentRound = nullptr;
        CardSideFixture::TearDown();
    }

    // An empty row of that target type, registered under its id.
    static std::shared_ptr<ItemConfigEffect> Row(const std::string& id, const std::string& targetType = "PlayerSelf") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(targetType);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    static JsonStruct Json(const std::string& text) { return JsonStruct::Parse(text); }
    static std::vector<MyStringPtr> Texts(const std::vector<std::string>& texts) {
        std::vector<MyStringPtr> out;
        for (const auto& t : texts) out.push_back(MyString::From(t));
        return out;
    }
    static std::vector<MyIntPtr> Ints(const std::vector<int>& values) {
        std::vector<MyIntPtr> out;
        for (int v : values) out.push_back(MyInt::From(v));
        return out;
    }

    // Starts the row's step with the human side as caster; true once it has finished.
    bool Run(const std::shared_ptr<ItemConfigEffect>& row, float efficiency = 1, Player* caster = nullptr) {
        exe->OriginalEfficiency = efficiency;
        exe->FinishedEffectsCount = 0;
        auto effect = std::make_shared<Effect>(row->ID, efficiency);
        MainScene::Instance()->StartCoroutine(
            effect->Co_StartPlayEffectToPlayer(caster ? caster : human.get(), exe, true));
        return Finished();
    }
    bool Finished() const { return exe->FinishedEffectsCount == 1; }
    // Hand cards with these ids, one each, in this order.
    std::vector<Card*> Hand(Player& owner, const std::vector<std::string>& ids) {
        std::vector<Card*> cards;
        for (const auto& id : ids) {
            Card* card = CardManager::Instance().CreateCardInHandUI(&owner, OneCard::Create(id));
            owner.AddCardInHandInstantly(card, nullptr);
            cards.push_back(card);
        }
        return cards;
    }

    HoldingSide* side = nullptr;
    Round round;
    std::shared_ptr<EffectExecuteStruct> exe;
};

}  // namespace effects_test
