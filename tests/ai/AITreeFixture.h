#pragma once
// One computer side's tree on the battlefield fixture: the tasks under test as its root, the side and
// a profile built in code as its variables, and the end of its run counted.
#include <memory>
#include <string>

#include "ai/AIBase.h"
#include "ai/AITaskTypes.h"
#include "ai/AIVariables.h"
#include "battlefield/BattlefieldFixture.h"
#include "cards/Card.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/StringFloatPair.h"
#include "data/StringIntPair.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/engine/GameObject.h"

namespace ai_test {

inline std::shared_ptr<RandomFloat> Range(float min, float max) {
    return std::make_shared<RandomFloat>(std::make_shared<MyFloat>(min), std::make_shared<MyFloat>(max));
}
inline std::shared_ptr<RandomFloat> Fixed(float value) {
    return Range(value, value);
}
inline std::shared_ptr<StringIntPair> TagInt(const std::string& tag, int n) {
    auto p = std::make_shared<StringIntPair>();
    p->Str = MyString::From(tag);
    p->Int = MyInt::From(n);
    return p;
}
inline std::shared_ptr<StringFloatPair> TagFloat(const std::string& tag, float f) {
    auto p = std::make_shared<StringFloatPair>();
    p->Str = MyString::From(tag);
    p->Float = std::make_shared<MyFloat>(f);
    return p;
}

class AITreeFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        RegisterAITaskTypes();
        profile = std::make_shared<ItemConfigAI>();
        profile->ID = "ai_test";
        tree = platform::GameObject::Create("agent")->AddComponent<platform::bt::BehaviorTree>();
        tree->OnBehaviorEnd = [this](platform::bt::BehaviorTree*) { ++ends; };
    }
    // Runs the task as the whole tree of the side.
    template <class T>
    T* Run(Player* side) {
        auto task = std::make_unique<T>();
        T* raw = task.get();
        tree->SetRoot(std::move(task));
        StoreTreeVariable<SharedPlayer>(tree, AIBase::Master, side);
        StoreTreeVariable<SharedConfigAI>(tree, AIBase::AIConfig, profile);
        tree->EnableBehavior();
        return raw;
    }
    template <class V>
    auto Variable(const char* name) {
        auto* v = tree->GetVariableAs<V>(name);
        return v ? v->Value : decltype(v->Value){};
    }
    // An in-hand card object of a row made in code.
    Card* HandCard(Player* side, std::shared_ptr<ItemConfigCard> row) {
        auto* card = platform::GameObject::Create("card_" + row->ID)->AddComponent<Card>();
        card->ConfigLine = std::move(row);
        side->Hand.push_back(card);
        return card;
    }
    static std::shared_ptr<ItemConfigCard> CardRow(const std::string& id, int priority) {
        auto row = std::make_shared<ItemConfigCard>();
        row->ID = id;
        row->AIPriority = MyInt::From(priority);
        return row;
    }

    std::shared_ptr<ItemConfigAI> profile;
    platform::bt::BehaviorTree* tree = nullptr;
    int ends = 0;
};

}  // namespace ai_test
