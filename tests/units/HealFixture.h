#pragma once
// Units the human side sees (no fog hides them), with every floating number they pop kept in order.
#include <memory>
#include <string>
#include <vector>

#include "platform/pool/PoolManager.h"
#include "platform/widgets/Label.h"
#include "units/DamageFixture.h"
#include "units/DamageNumberBar.h"

namespace units_test {

// A unit no fog covers, so its numbers and bars show.
class UnfoggedUnit : public Unit {
public:
    bool IsCoveredByFog(Player*) const override { return false; }
};

class HealFixture : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("Unit", [](platform::GameObject& go) { go.AddComponent<UnfoggedUnit>(); });
        pools.RegisterTemplate("DamageNumberBar", [this](platform::GameObject& go) {
            DamageNumberBar::BuildTemplate(go);
            numbers.push_back(go.GetComponent<DamageNumberBar>());
        });
    }

    // The texts of the numbers popped so far.
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (auto* bar : numbers) out.push_back(bar->Number->text());
        return out;
    }

    // Links child under father, both ways.
    static void Link(Unit* father, Unit* child) {
        father->ChildUnitList.push_back(child->Pointer);
        child->FatherUnitList.push_back(father->Pointer);
    }

    std::vector<DamageNumberBar*> numbers;
};

}  // namespace units_test
