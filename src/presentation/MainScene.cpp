#include "presentation/MainScene.h"

#include "core/GameHooks.h"

namespace {
const bool g_hooked = [] {
    GameHooks::MainSceneHost = []() -> platform::Component* { return MainScene::Instance(); };
    GameHooks::UIGrayMaterial = [] {
        MainScene* scene = MainScene::Instance();
        return scene ? scene->UIGrayMat : std::string();
    };
    return true;
}();
}  // namespace
