/*
 * SetUp lays out a whole scene in a fixed order: data folder and bar templates first, then the two
 * cameras and the canvas, then the field and one unit on it. Tests built on it ask UnitManager for
 * bars over `ship`, and those bars read the unit's row and its two durables. SetDurable and
 * Picture let a test swap these values before a bar is created or refreshed.
 */
#pragma once
// A unit of the human side on a small battlefield with its bar templates, a main camera looking
// down and the interface drawn through its own camera, so bars land where a player sees them.
#include <memory>
#include <string>

#include "battlefield/BattlefieldFixture.h"
#include "data/ImagePath.h"
#include "data/JsonStruct.h"
#include "platform/engine/Camera.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "units/Durable.h"
#include "units/UnitManager.h"

namespace units_test {

class UnitBarFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("UnitBars");
        UnitManager::RegisterTemplates();
        auto* cam = platform::GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<platform::Camera>();
        auto* uiCam = platform::GameObject::Create("UICamera")->AddComponent<platform::Camera>();
        uiCam->transform()->SetPosition({0, 0, -500});
        platform::Canvas* canvas = platform::MasterCanvas::Get();
        // A canvas left from earlier is reused, so the two calls below point it at this test's new
        // camera in either case.
        if (!canvas) canvas = platform::MasterCanvas::Create(uiCam);
        canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(uiCam);
        BuildField(1);
        human.PlayerStateID = "state_idle";
        opponent.PlayerStateID = "state_idle";
        ship = AddUnit("ship", &human, Cell(0, 0));
        SetDurable(ship, 100, 100, 0);
        auto& row = *ship->ConfigLine;
        // The bars take these by position: the first colours the health, the second the trailing
        // approach bar, the third the background of the attack number.
        row.FriendColor = {{0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0.3f, 0, 1}};
        row.EnemyColor = {{1, 0, 0, 1}, {1, 0.8f, 0.8f, 1}, {0.3f, 0, 0, 1}};
        row.SelectedColor = {{1, 1, 0, 1}, {1, 1, 0.8f, 1}, {0.3f, 0.3f, 0, 1}};
        row.FriendBar = Picture("ui/frame.png");
        row.HealthBarUIOffset = {0, 50, 0};
    }

    static void SetDurable(Unit* unit, int hp, int max, int shield) {
        // Both durables are replaced, not adjusted, so a pointer taken to the old ones must not be
        // used afterwards. The maximum goes in through the constructor before the value is set.
        unit->Health = std::make_unique<Durable>(max);
        unit->Health->SetValue(hp);
        unit->Shield = std::make_unique<Durable>(99999);
        unit->Shield->SetValue(shield);
    }

    static std::shared_ptr<ImagePath> Picture(const std::string& path) {
        return ImagePath::__Create(JsonStruct::Parse(path));
    }

    Unit* ship = nullptr;
};

}  // namespace units_test
