/*
 * SetUp registers the pool templates, builds the field and places one unit on it through MakeUnit,
 * which fills in by hand the row, owner, cell and buff container that the tests rely on. The other
 * helpers add to such a unit what a test needs: a listener on its buffs, a speed, or a command
 * point bar whose icons can be listed. Templates have to be registered before the factory is asked
 * for an object by that name.
 */
#pragma once
// A unit of the human side on a small battlefield, with sides that note every world-enhancement
// event and can hold their answers back, the unit's buffs noting what they hear, and the command
// point bar's pieces registered.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "battle/UIUnitInfoContent.h"
#include "effects/BuffContainer.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "units/CommandPoint.h"
#include "units/CommandPointBar.h"
#include "units/CommandPointIcon.h"
#include "units/Speed.h"
#include "units/Unit.h"

namespace units_test {

// A point without a row matches nothing; the null check has to stand first, since the right side
// reads through the row.
inline bool AllowsMoveMatch(const CommandPoint& point) {
    return point.ConfigLine && MyBool::ToBool(point.ConfigLine->CanMove);
}

// A unit whose visibility to other sides a test decides.
class SeenUnit : public Unit {
public:
    bool IsHidden = false;
    // The owner sees the unit whatever IsHidden says; the flag decides for the other sides.
    bool IsPlayerSeeMe(Player* player) const override { return player == Owner || !IsHidden; }
};

class UnitBuffsFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("UnitBuffs");
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("SeenUnit", [](platform::GameObject& go) { go.AddComponent<SeenUnit>(); });
        pools.RegisterTemplate("CommandPointBar", platform::PoolFiller(CommandPointBar::BuildTemplate));
        pools.RegisterTemplate("CommandPointIcon", platform::PoolFiller(CommandPointIcon::BuildTemplate));
        pools.RegisterTemplate("UnitInfoContent", platform::PoolFiller(UIUnitInfoContent::BuildTemplate));
        BuildField(2);
        // The field must exist by now, because the unit is created under a cell's transform.
        unit = MakeUnit("ship", &human, Cell(0, 0));
        human.PlayerStateID = "state_idle";
        opponent.PlayerStateID = "state_idle";
    }

    // Unit and cell are linked in both directions, so a test that moves or removes the unit has to
    // keep the two in step. The cell learns of the unit last, once its row, owner and buff
    // container are set.
    SeenUnit* MakeUnit(const std::string& name, Player* owner, HexCell* cell) {
        platform::Transform* t = Factory::Instance().Create("SeenUnit", cell->transform());
        auto* made = t->gameObject()->GetComponent<SeenUnit>();
        t->gameObject()->SetName(name);
        auto row = std::make_shared<ItemConfigUnit>();
        row->ID = name;
        row->PassCost = MyInt::From(-1);
        row->IsObsolutelyImpassable = MyBool::From(false);
        row->IsPylon = MyBool::From(false);
        row->IsFeature = MyBool::From(false);
        made->ConfigLine = row;
        made->Owner = owner;
        made->Cell = cell;
        made->BuffContainer = std::make_unique<BuffContainer>(made->Pointer);
        cell->SetUnit(made);
        return made;
    }

    // Every buff of the unit notes the events it hears in `log` as "buff:<event>".
    void ListenToBuffs(Unit* who) {
        // The listener is attached to the buffs present at the time of the call: one added later
        // is not heard, and a second call makes the same buffs note each event twice.
        for (auto& buff : who->BuffContainer->BuffList)
            buff->EventOnBuffTrigger.push_back([this](const std::string& e) { log.push_back("buff:" + e); });
    }

    void SetSpeed(Unit* who, int speed) {
        who->UnitSpeed = std::make_unique<Speed>();
        // The largest int is set as the maximum first, so the speed a test asks for cannot exceed
        // it.
        who->UnitSpeed->MaxValue(2147483647);
        who->UnitSpeed->SetValue(speed);
    }

    // The bar has no parent, and the unit already points to it when Init runs.
    CommandPointBar* GiveBar(Unit* who) {
        platform::Transform* t = Factory::Instance().Create("CommandPointBar", nullptr);
        who->UICommandPointBar = t->gameObject()->GetComponent<CommandPointBar>();
        who->UICommandPointBar->Init(who);
        return who->UICommandPointBar;
    }

    // Lists the icons in the order of the grid's children, so a test can compare positions as well
    // as contents.
    static std::vector<CommandPointIcon*> IconsOf(CommandPointBar* bar) {
        std::vector<CommandPointIcon*> icons;
        platform::Transform* grid = bar->Content->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            icons.push_back(grid->GetChild(i)->gameObject()->GetComponent<CommandPointIcon>());
        return icons;
    }

    SeenUnit* unit = nullptr;
};

}  // namespace units_test
