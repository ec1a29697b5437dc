/*
 * Registers rows in the shared config tables and puts units with health on cells, so that a filter
 * can be run against them by id. A log handler lives from SetUp to TearDown and gathers error
 * lines for the tests to check afterwards. The row helpers return the row they registered, and
 * tests set its fields after that point.
 */
#pragma once
// A small battlefield with filter and checker rows made in the test, and the error lines logged.
#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Log.h"
#include "units/Durable.h"

namespace effects_test {

class FilterFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        handler = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(line);
        });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is gone.
        platform::Log::RemoveHandler(handler);
        BattlefieldFixture::TearDown();
    }

    // A cell of its own, off any field.
    HexCell* NewCell() {
        return Factory::Instance().Create("HexCell", nullptr)->gameObject()->GetComponent<HexCell>();
    }

    // False is a demand of its own and differs from a criterion left unset: IsFriend set to false
    // asks for units that are not friends.
    static std::shared_ptr<TernaryBool> Ternary(bool value) {
        auto flag = std::make_shared<TernaryBool>();
        flag->SubValue = MyBool::From(value);
        return flag;
    }
    static std::vector<MyStringPtr> Ids(const std::vector<std::string>& ids) {
        std::vector<MyStringPtr> out;
        for (const auto& id : ids) out.push_back(MyString::From(id));
        return out;
    }

    std::shared_ptr<ItemConfigFilter> AddFilter(const std::string& id) {
        auto row = std::make_shared<ItemConfigFilter>();
        row->ID = id;
        ConfigManager::Instance().GetConfig<ConfigFilter>()->AddItemConfig(id, row);
        return row;
    }
    std::shared_ptr<ItemConfigChecker> AddChecker(const std::string& id) {
        auto row = std::make_shared<ItemConfigChecker>();
        row->ID = id;
        ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig(id, row);
        return row;
    }

    // A unit with `health` of `maxHealth`, on a cell of its own when none is given.
    Unit* AddLiving(const std::string& name, Player* owner, HexCell* cell, int health, int maxHealth = 100,
                    battlefield_test::UnitTraits traits = {.PassCost = 0}) {
        // A null cell is replaced by a fresh one because a unit without a cell counts as dead and
        // would fail the filters.
        Unit* unit = AddUnit(name, owner, cell ? cell : NewCell(), traits);
        // The constructor gets the maximum and SetValue the current health, so 99 of 200 stays
        // distinct from 99 of 100.
        unit->Health = std::make_unique<Durable>(maxHealth);
        unit->Health->SetValue(health);
        return unit;
    }

    static std::vector<std::string> Names(const std::vector<Unit*>& units) {
        std::vector<std::string> out;
        for (Unit* unit : units) out.push_back(unit ? unit->gameObject()->name() : "none");
        return out;
    }

    int handler = 0;
    std::vector<std::string> errors;
};

}  // namespace effects_test
