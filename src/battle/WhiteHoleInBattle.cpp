#include "battle/WhiteHoleInBattle.h"

#include "platform/engine/GameObject.h"

WhiteHoleInBattle* WhiteHoleInBattle::Get(platform::Transform* parent) {
    if (WhiteHoleInBattle* hole = Instance()) return hole;
    auto* go = platform::GameObject::Create("WhiteHoleInBattle", parent);
    auto* hole = go->AddComponent<WhiteHoleInBattle>();
    hole->Init();
    return hole;
}

void WhiteHoleInBattle::Init() {
    s_instance = platform::Weak<WhiteHoleInBattle>(this);
}

void WhiteHoleInBattle::Explode(std::function<void()> callback) {
    ++ExplodeCount;
    if (callback) callback();
}

void WhiteHoleInBattle::Remove() {
    if (s_instance.Get() == this) s_instance = platform::Weak<WhiteHoleInBattle>();
    gameObject()->SetActive(false);
    platform::Destroy(gameObject());
}

void WhiteHoleInBattle::OnDestroy() {
    if (s_instance.Get() == this) s_instance = platform::Weak<WhiteHoleInBattle>();
}
