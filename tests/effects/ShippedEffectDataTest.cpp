// The shipped selector, filter, checker, effect and card-effect rows: each table has a "default" row
// that stands in for unknown ids, and every deck card names card-effect rows whose selector, filter
// and effect rows exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/EffectArray.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "data/StringIntPair.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"
#include "support/WorldFixture.h"

namespace {

// Reads the tables the game ships instead of rows made in code. Row and Own differ in how they
// treat an unknown id, and the tests depend on picking the right one.
class ShippedEffectData : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set after the base SetUp, so that whatever path the base leaves, the lookups in these
        // tests go to the shipped tables.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
    // Hands on what the table answers. An unknown id gives the "default" row, so a non-null result
    // does not prove that the id exists.
    template <class Table>
    static auto Row(const std::string& id) {
        return ConfigManager::Instance().GetConfig<Table>()->GetItem(id);
    }
    // Gives the row only when its own ID matches, which turns the fallback into null. Asking for
    // "no_such_selector" finds the row "default", the IDs differ, and the result is nullptr.
    template <class Table>
    static auto Own(const std::string& id) {
        auto row = Row<Table>(id);
        return row && row->ID == id ? row : nullptr;
    }
};

TEST_F(ShippedEffectData, UnknownIdsFallBackToAnEmptyDefaultRow) {
    auto selector = Row<ConfigSelector>("no_such_selector");
    auto filter = Row<ConfigFilter>("no_such_filter");
    auto checker = Row<ConfigChecker>("no_such_checker");
    auto effect = Row<ConfigEffect>("no_such_effect");
    auto cardEffect = Row<ConfigCardEffect>("no_such_card_effect");
    // These are asserts because the checks below dereference all five rows.
    ASSERT_NE(selector, nullptr);
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(checker, nullptr);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(cardEffect, nullptr);
    EXPECT_EQ(selector->ID, "default");
    EXPECT_EQ(filter->ID, "default");
    EXPECT_EQ(checker->ID, "default");
    EXPECT_EQ(effect->ID, "default");
    EXPECT_EQ(cardEffect->ID, "default");
    // Selects, keeps and does nothing: no shape, no test, no action.
    EXPECT_FALSE(selector->IsSingleCell && MyBool::ToBool(selector->IsSingleCell));
    EXPECT_TRUE(selector->Radius.empty());
    // An unset filter side and a side of false are different things: false is a real test that
    // keeps enemies. The optional must therefore be empty, or the cell null.
    EXPECT_FALSE(filter->IsFriend && filter->IsFriend->TBool().has_value());
    EXPECT_TRUE(checker->SubCheckers.empty());
    EXPECT_EQ(MyString::ToText(effect->TargetType), "");
    EXPECT_FALSE(effect->Damage);
    EXPECT_EQ(MyString::ToText(cardEffect->Effect), "");
    // Falling back to the default row is expected to be silent.
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ShippedEffectData, TheDeckSelectorsAndFiltersHaveTheirShapesAndSides) {
    auto single = Own<ConfigSelector>("main_selector_single_1");
    auto ring = Own<ConfigSelector>("main_selector_radius_1");
    ASSERT_TRUE(single && ring);
    EXPECT_TRUE(MyBool::ToBool(single->IsSingleCell));
    // The size is asserted before the first element is read, and it also rules out a second ring.
    ASSERT_EQ(ring->Radius.size(), 1u);
    EXPECT_EQ(MyInt::ToInt(ring->Radius[0]), 1);
    auto enemy = Own<ConfigFilter>("main_filter_enemy_1");
    auto ally = Own<ConfigFilter>("main_filter_friend_1");
    ASSERT_TRUE(enemy && ally);
    // Comparing with a filled optional tells false from unset, which a plain bool test would mix
    // up.
    EXPECT_EQ(enemy->IsFriend->TBool(), std::optional<bool>(false));
    EXPECT_EQ(ally->IsFriend->TBool(), std::optional<bool>(true));
    EXPECT_EQ(Errors(), 0);
}

// Follows the ids from card to card effect to selector, filter and effect, using Own at each step
// so that a mistyped id fails instead of resolving to the default row.
TEST_F(ShippedEffectData, EveryDeckCardPlaysCardEffectRowsThatNameExistingRows) {
    struct Case {
        const char* card;
        const char* targetType;
    };
    const Case cases[] = {
        {"main_card_ship_1", "Location"},   {"main_card_laser_1", "Unit"},
        {"main_card_shield_1", "Unit"},     {"main_card_thrust_1", "Unit"},
        {"main_card_scan_1", "Location"},   {"main_card_missile_2", "Unit"},
        {"main_card_repair_2", "Unit"},     {"main_card_overload_2", "PlayerSelf"},
        {"main_card_frigate_2", "Location"}, {"main_card_torpedo_3", "Unit"},
        {"main_card_uplink_1", "PlayerSelf"}, {"main_card_beacon_1", "Unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        auto card = Own<ConfigCard>(c.card);
        ASSERT_NE(card, nullptr);
        // Only the first card effect is followed below, so a second one would go unchecked.
        ASSERT_EQ(card->CardEffects.size(), 1u);
        auto cardEffect = Own<ConfigCardEffect>(MyString::ToText(card->CardEffects[0]));
        ASSERT_NE(cardEffect, nullptr);
        // An empty id means that the row names no selector, which is legal for effects aimed at a
        // side. The last check in the loop makes sure it is empty for those and only those.
        if (std::string id = MyString::ToText(cardEffect->Selector); !id.empty()) {
            EXPECT_NE(Own<ConfigSelector>(id), nullptr) << id;
        }
        if (std::string id = MyString::ToText(cardEffect->Filter); !id.empty()) {
            EXPECT_NE(Own<ConfigFilter>(id), nullptr) << id;
        }
        // The effect, unlike the selector and the filter, may not be left out.
        auto effect = Own<ConfigEffect>(MyString::ToText(cardEffect->Effect));
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(MyString::ToText(effect->TargetType), c.targetType);
        // Only rows aimed at cells or units pick cells.
        EXPECT_EQ(MyString::ToText(cardEffect->Selector).empty(), effect->IsToPlayer());
    }
    EXPECT_EQ(Errors(), 0);
}

// The card rules and the effect families each reach the game through at least one card of the
// human deck, and every material an effect row names is one the main scene ships.
TEST_F(ShippedEffectData, TheHumanDeckUsesEveryCardRuleAndNamesOnlyShippedMaterials) {
    auto profession = Own<ConfigProfession>("main_profession_1");
    ASSERT_NE(profession, nullptr);
    std::vector<std::shared_ptr<ItemConfigCard>> deck;
    // An id without a row of its own enters the deck as null. The helpers and loops below test for
    // that before they dereference a card.
    for (const auto& id : profession->InitialCardSet) deck.push_back(Own<ConfigCard>(MyString::ToText(id)));
    // True when at least one card meets the rule. Each rule needs just one card in the deck, not
    // all of them.
    auto any = [&](const std::function<bool(const ItemConfigCard&)>& rule) {
        return std::any_of(deck.begin(), deck.end(), [&](const auto& card) { return card && rule(*card); });
    };
    // Resolves a card's effects through its card-effect rows. A card effect without its own row is
    // dropped, but an effect without one stays in the list as null, so callers have to test each
    // entry.
    auto effectsOf = [&](const ItemConfigCard& card) {
        std::vector<std::shared_ptr<ItemConfigEffect>> effects;
        for (const auto& ce : card.CardEffects)
            if (auto cardEffect = Own<ConfigCardEffect>(MyString::ToText(ce)))
                effects.push_back(Own<ConfigEffect>(MyString::ToText(cardEffect->Effect)));
        return effects;
    };
    // Lifts a rule about effects to the deck through any, stopping at the first match.
    auto anyEffect = [&](const std::function<bool(const ItemConfigEffect&)>& rule) {
        return any([&](const ItemConfigCard& card) {
            for (const auto& effect : effectsOf(card))
                if (effect && rule(*effect)) return true;
            return false;
        });
    };
    auto type = [](const ItemConfigCard& card) { return MyString::ToText(card.CardEffectsExecuteType); };
    EXPECT_TRUE(any([&](const ItemConfigCard& c) { return type(c) == "Sequence"; })) << "no Sequence card";
    EXPECT_TRUE(any([&](const ItemConfigCard& c) { return type(c) == "Individual"; })) << "no Individual card";
    EXPECT_TRUE(any([](const ItemConfigCard& c) {
        // The count cell may be null, so it is tested before Value() is called. A cost type with a
        // count of 0 does not qualify.
        return !MyString::ToText(c.CardCostType).empty() && c.CardCostCount && c.CardCostCount->Value() > 0;
    })) << "no card paid with chosen hand cards";
    EXPECT_TRUE(any([](const ItemConfigCard& c) { return MyBool::IsTrue(c.IsAnnihilation); })) << "no Annihilation card";
    EXPECT_TRUE(any([](const ItemConfigCard& c) { return MyBool::IsTrue(c.IsExhaust); })) << "no Exhaust card";
    auto settings = Own<ConfigGlobalSetting>("main_globalsetting_1");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(any([&](const ItemConfigCard& c) {
        // Both faces have to be allowed, the card's own id and the id it flips to. One allowed
        // face alone is not enough.
        return settings->IsCanMultiSelectCards(c.ID) && settings->IsCanMultiSelectCards(MyString::ToText(c.FlipToCard));
    })) << "no card that flips in a multi-flip";
    EXPECT_TRUE(anyEffect([](const ItemConfigEffect& e) { return !e.ExhaustCardsInHand.empty(); }))
        << "no card exhausts from the hand";
    for (const char* family : {"PlayerSelf", "Location", "Unit"})
        EXPECT_TRUE(anyEffect([&](const ItemConfigEffect& e) { return MyString::ToText(e.TargetType) == family; }))
            << "no card aimed at " << family;
    EXPECT_TRUE(anyEffect([](const ItemConfigEffect& e) { return !e.AttachBuffs.empty(); })) << "no buff card";
    EXPECT_TRUE(anyEffect([](const ItemConfigEffect& e) { return !e.AttachWorldEnhancements.empty(); }))
        << "no world-enhancement card";

    auto* scene = platform::GameObject::Create("MainScene")->AddComponent<MainScene>();
    // Has to run before the lookups below, which ask the scene for each material by name.
    scene->AddShippedCustomMaterials();
    int named = 0;
    // Effect rows are read on demand, so the deck's own rows and those of its flip targets are walked.
    auto withFlips = deck;
    // The additions go into the copy, since growing the deck while looping over it would
    // invalidate the loop. Flips are followed one step: a flip target's own target is not added.
    for (const auto& card : deck)
        if (card && !MyString::ToText(card->FlipToCard).empty())
            withFlips.push_back(Own<ConfigCard>(MyString::ToText(card->FlipToCard)));
    // Two kinds of effect field name materials, one for the unit and a list for the cards in hand.
    // Both are gathered before the lookup, and empty names are left out.
    for (const auto& card : withFlips) {
        if (!card) continue;
        for (const auto& effect : effectsOf(*card)) {
            if (!effect) continue;
            std::vector<std::string> names;
            if (std::string name = MyString::ToText(effect->ChangeUnitMaterial); !name.empty()) names.push_back(name);
            for (const auto& pair : effect->ChangeMaterialsOfCardsInHand)
                if (pair) names.push_back(MyString::ToText(pair->Str));
            for (const auto& name : names) {
                ++named;
                EXPECT_NE(scene->GetCustomMaterial(name), nullptr) << effect->ID << " names the unshipped material " << name;
            }
        }
    }
    // Without this count the loop would pass even if no row named a material at all.
    EXPECT_GE(named, 2) << "the card and unit material rows ship";
    EXPECT_EQ(Errors(), 0);
}

// Both professions start with the relay uplink, whose side-wide entry for a face-up play gives its
// side 1 short bandwidth.
TEST_F(ShippedEffectData, BothProfessionsRelayUplinksGiveOneShortBandwidthPerFaceUpPlay) {
    for (const char* id : {"main_profession_1", "main_profession_2"}) {
        SCOPED_TRACE(id);
        auto profession = Own<ConfigProfession>(id);
        ASSERT_NE(profession, nullptr);
        // One entry exactly, so that no second enhancement can add to the amount checked below.
        ASSERT_EQ(profession->InitialWorldEnhancements.size(), 1u);
        EXPECT_EQ(MyString::ToText(profession->InitialWorldEnhancements[0]->BuffID), "main_we_relay");
    }
    auto relay = Own<ConfigWorldEnhancement>("main_we_relay");
    ASSERT_NE(relay, nullptr);
    ASSERT_EQ(relay->EventTriggerEffects.size(), 1u);
    const auto& entry = *relay->EventTriggerEffects[0];
    EXPECT_EQ(MyString::ToText(entry.EventName), "OnPlayerPlayCard|0|World");
    ASSERT_EQ(entry.Effects.size(), 1u);
    // Checks the pointer and then its list, because the next line reads the first effect id
    // through both.
    ASSERT_TRUE(entry.Effects[0] && !entry.Effects[0]->Effects.empty());
    auto effect = Own<ConfigEffect>(MyString::ToText(entry.Effects[0]->Effects[0]));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(MyString::ToText(effect->TargetType), "PlayerSelf");
    // The amount is a text cell and is compared as text, so "+1" would not match.
    EXPECT_EQ(MyString::ToText(effect->AddShortBandwidth), "1");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
