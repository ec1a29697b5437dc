/*
 * Lets a test describe a selector row in a lambda, register it under an id and get the picked
 * cells back as coordinates. Small builders wrap plain values in the pointer types the row fields
 * use, and two helpers turn a selection into ring numbers that can be compared with an expected
 * sequence.
 */
#pragma once
// A battlefield of radius 3 with selector rows made in the test, and the error lines logged.
#include <functional>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "data/TernaryBool.h"
#include "data/tables/CardTables.h"
#include "effects/Selector.h"
#include "platform/engine/Log.h"

namespace selector_test {

using battlefield_test::AxialCoordinates;
using V = std::vector<AxialCoordinates>;
using Row = ItemConfigSelector;

inline std::vector<std::shared_ptr<MyString>> Texts(std::initializer_list<const char*> texts) {
    std::vector<std::shared_ptr<MyString>> out;
    for (const char* t : texts) out.push_back(MyString::From(t));
    return out;
}
inline std::vector<std::shared_ptr<MyInt>> Ints(std::initializer_list<int> values) {
    std::vector<std::shared_ptr<MyInt>> out;
    for (int v : values) out.push_back(MyInt::From(v));
    return out;
}
// Makes a test that is set, to true or to false; a row field left alone means no test at all.
inline std::shared_ptr<TernaryBool> Ternary(bool value) {
    auto t = std::make_shared<TernaryBool>();
    t->SubValue = MyBool::From(value);
    return t;
}

class SelectorFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        BuildField(3);
        platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(text);
        });
    }

    void AddSelector(const std::string& id, const std::function<void(Row&)>& fill) {
        auto row = std::make_shared<Row>();
        row->ID = id;
        fill(*row);
        ConfigManager::Instance().GetConfig<ConfigSelector>()->AddItemConfig(id, row);
    }

    // Without a side the human one selects. The order of the picked cells is kept.
    V Select(const std::string& id, HexCell* center, Unit* attacker = nullptr, Player* side = nullptr) {
        return Coords(Selector(id).SelectCells(side ? side : &human, center, attacker));
    }

    // Hex distance from (0, 0), not from the selection's centre: (1, -1) gives (1 + 1 + 0) / 2 = 1
    // and (2, 0) gives (2 + 0 + 2) / 2 = 2.
    static std::vector<int> Distances(const V& cells) {
        std::vector<int> out;
        for (AxialCoordinates c : cells) out.push_back((std::abs(c.X) + std::abs(c.Y) + std::abs(c.X + c.Y)) / 2);
        return out;
    }
    // Spells out ring numbers in order: {{0, 1}, {1, 6}} becomes one 0 and then six 1s. A full
    // ring n above 0 has 6n cells.
    static std::vector<int> RingSequence(std::initializer_list<std::pair<int, int>> ringsAndCounts) {
        std::vector<int> out;
        for (auto [ring, count] : ringsAndCounts) out.insert(out.end(), static_cast<size_t>(count), ring);
        return out;
    }

    std::vector<std::string> errors;
};

}  // namespace selector_test
