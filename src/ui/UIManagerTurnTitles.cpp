#include "platform/engine/GameObject.h"
#include "presentation/MainScene.h"
#include "ui/UIManager.h"

namespace {
void ShowTitle(platform::Weak<platform::GameObject> MainScene::*title, bool isShow) {
    MainScene* scene = MainScene::Instance();
    if (platform::GameObject* go = scene ? (scene->*title).Get() : nullptr) go->SetActive(isShow);
}
}  // namespace

void UIManager::ShowEnemyTurnTitle(bool isShow) {
    ShowTitle(&MainScene::EnemyTurnTitle, isShow);
}

void UIManager::ShowPlayerTurnTitle(bool isShow) {
    ShowTitle(&MainScene::PlayerTurnTitle, isShow);
}
