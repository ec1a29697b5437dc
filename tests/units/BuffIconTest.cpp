// Buff icons on a unit's buff bar: one icon per shown buff with its stacks, the icon changed when
// one of several of a row gains or loses stacks, the pulse of a trigger, the description box on
// hover and the text that floats up when a buff is attached.
#include <gtest/gtest.h>

#include "core/Factory.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "ui/UIBuffDescBox.h"
#include "ui/UINonRaycastTargetImage.h"
#include "units/BuffAttachTextBar.h"
#include "units/BuffBar.h"
#include "units/BuffIcon.h"
#include "units/UnitBarFixture.h"

namespace units_test {
namespace {

class BuffIcons : public UnitBarFixture {
protected:
    void SetUp() override {
        UnitBarFixture::SetUp();
        SetDelta(0.05f);
        auto& pools = platform::PoolManager::Get();
        if (!pools.HasTemplate("BuffDescBox"))
            pools.RegisterTemplate("BuffDescBox", platform::PoolFiller(UIBuffDescBox::BuildTemplate));
        if (!pools.HasTemplate("NonRaycastTargetImage"))
            pools.RegisterTemplate("NonRaycastTargetImage",
                                   platform::PoolFiller(UINonRaycastTargetImage::BuildTemplate));
        auto& units = UnitManager::Instance();
        bar = dynamic_cast<BuffBar*>(units.CreateBuffBarToUnit(ship));
        text = dynamic_cast<BuffAttachTextBar*>(units.CreatePopBuffAttachTextBarToUnit(ship));
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(text, nullptr);
    }

    // A buff of the row on the unit, as its container holds it.
    std::shared_ptr<Buff> Give(Unit* unit, const std::string& id, int stacks) {
        auto buff = std::make_shared<Buff>(unit->Pointer, id);
        buff->StackCount.SetValue(stacks);
        unit->BuffContainer->BuffList.push_back(buff);
        return buff;
    }

    std::vector<BuffIcon*> Icons() const {
        std::vector<BuffIcon*> icons;
        platform::Transform* grid = bar->Content->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            icons.push_back(grid->GetChild(i)->gameObject()->GetComponent<BuffIcon>());
        return icons;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (BuffIcon* icon : Icons()) out.push_back(icon->Stacks->text());
        return out;
    }
    static int Pulses(BuffIcon* icon) {
        int n = 0;
        for (int i = 0; i < icon->transform()->childCount(); ++i)
            if (icon->transform()->GetChild(i)->gameObject()->GetComponent<UINonRaycastTargetImage>()) ++n;
        return n;
    }
    static void Fire(Buff& buff) {
        for (const auto& listener : std::vector(buff.EventOnBuffTrigger)) listener("OnUnitBeDamaged");
    }

    BuffBar* bar = nullptr;
    BuffAttachTextBar* text = nullptr;
};

TEST_F(BuffIcons, AStackOnOneOfTwoBuffsOfARowChangesOnlyItsIcon) {
    auto two = Give(ship, "buff_icon", 2);
    auto three = Give(ship, "buff_icon", 3);
    bar->AddNewBuff(two.get());
    bar->AddNewBuff(three.get());
    ASSERT_EQ(Shown(), (std::vector<std::string>{"2", "3"}));
    int calls = 0;
    three->AddStacks(nullptr, 1, [&](Buff*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"2", "4"}));
    two->ReduceStacks(nullptr, 3, [&](Buff*) { ++calls; });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-1", "4"}));
    BuffIcon* negative = Icons()[0];
    EXPECT_NE(negative->Icon->sprite().find("minus.png"), std::string::npos) << "below 0 shows the minus icon";
    EXPECT_EQ(negative->Stacks->color(), platform::Color(1, 0, 0, 1));
    EXPECT_NE(Icons()[1]->Icon->sprite().find("icon.png"), std::string::npos);
    bar->RemoveBuffIcon(three.get());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-1"}));
}

TEST_F(BuffIcons, OnlyBuffsShownOnTheBarGetIconsWhileTheTextFloatsForAnyAttachedOne) {
    auto quiet = Give(ship, "buff_textonly", 1);
    Give(ship, "buff_hidden", 1);
    Give(ship, "buff_icon", 5);
    bar->Refresh(ship);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5"})) << "hidden rows and rows not on the bar get no icon";
    text->NewBuffText->SetText("");
    bar->AddNewBuff(quiet.get());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"5"}));
    EXPECT_EQ(text->NewBuffText->text(), quiet->ConfigLine->PopAttachedText->ToString());
    EXPECT_FALSE(text->NewBuffText->text().empty());
    Frames(4);
    EXPECT_GT(text->BoxCG->alpha(), 0.0f) << "the text fades in as it rises";
    Frames(30);
    EXPECT_FLOAT_EQ(text->BoxCG->alpha(), 0.0f) << "and fades out after its keep time";
}

TEST_F(BuffIcons, TheTextOfAnEnemyTheHumanSideCannotSeeStaysHidden) {
    Unit* enemy = AddUnit("enemy", &opponent, Cell(1, 0));
    enemy->IsStealthCount = 1;
    ASSERT_FALSE(enemy->IsPlayerSeeMe(&human));
    auto* enemyText =
        dynamic_cast<BuffAttachTextBar*>(UnitManager::Instance().CreatePopBuffAttachTextBarToUnit(enemy));
    auto buff = Give(enemy, "buff_textonly", 1);
    enemyText->PopBuffAttachedText(buff.get());
    EXPECT_EQ(enemyText->NewBuffText->text(), "");
    Frame();
    EXPECT_FLOAT_EQ(enemyText->Alpha(), 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f) << "the human side's own unit shows its text bar";
}

TEST_F(BuffIcons, ATriggerDuringThePulseRestartsItAndARemovedIconNoLongerListens) {
    auto buff = Give(ship, "buff_icon", 1);
    bar->AddNewBuff(buff.get());
    BuffIcon* icon = Icons()[0];
    // Two pulses 0.3 s apart, each 0.1 s long, at 0.05 s a frame.
    Fire(*buff);
    Frame();
    EXPECT_EQ(Pulses(icon), 1);
    Frames(2);
    Fire(*buff);
    Frame();
    EXPECT_EQ(Pulses(icon), 1) << "the restarted pulse begins at once";
    Frames(4);
    EXPECT_EQ(Pulses(icon), 0) << "the first trigger's second pulse never comes";
    Frame();
    EXPECT_EQ(Pulses(icon), 1) << "the restarted second pulse follows an interval later";
    Frames(8);
    EXPECT_EQ(Pulses(icon), 0) << "pulses go back to their pool";
    bar->RemoveBuffIcon(buff.get());
    Fire(*buff);
    Frame();
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(icon->gameObject()));
    EXPECT_EQ(Pulses(icon), 0);
}

TEST_F(BuffIcons, HoveringOpensOneBoxAndNoneOverAFadedBar) {
    auto buff = Give(ship, "buff_icon", 1);
    bar->AddNewBuff(buff.get());
    BuffIcon* icon = Icons()[0];
    platform::PointerEventData data;
    bar->ForceHideInstantly();
    icon->OnPointerEnter(data);
    EXPECT_EQ(icon->DescBox, nullptr) << "a faded bar opens nothing";
    bar->ShowForever();
    icon->OnPointerEnter(data);
    ASSERT_NE(icon->DescBox, nullptr);
    UIBuffDescBox* box = icon->DescBox;
    icon->OnPointerEnter(data);
    EXPECT_EQ(icon->DescBox, box) << "one box at a time";
    EXPECT_EQ(icon->GetAnotherBuffStacks("buff_icon"), ship->GetBuffStacks("buff_icon"));
    icon->OnPointerExit(data);
    EXPECT_EQ(icon->DescBox, nullptr);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(box->gameObject()));
}

}  // namespace
}  // namespace units_test
