#pragma once
// A battlefield of radius 3 whose sides note every event a unit raises on them, with where the unit
// stood at that moment, and may react to one event name with a step of the test's own.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/PathFindStruct.h"
#include "data/MyFloat.h"
#include "platform/text/Format.h"
#include "units/MoveAction.h"
#include "units/Speed.h"
#include "units/WeaponFixture.h"

namespace units_test {

class ReactingPlayer : public battlefield_test::RecordingPlayer {
public:
    // Called before the event completes, with the unit the event is about.
    std::map<std::string, std::function<void(Unit*)>> Reactions;
    std::vector<std::string>* Places = nullptr;

    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        Unit* unit = nullptr;
        if (!args.empty())
            if (auto* handle = std::any_cast<std::shared_ptr<MonoPointer<Unit>>>(&args[0]); handle && *handle)
                unit = (*handle)->Target;
        if (Places && unit)
            Places->push_back(eventName + "@" +
                              (unit->Cell ? fmt::format("{},{}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y)
                                          : std::string("none")));
        if (auto it = Reactions.find(eventName); it != Reactions.end()) it->second(unit);
        RecordingPlayer::TriggerWorldEnhancement(eventName, std::move(callback), std::move(args));
    }
};

class MoveFixture : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        for (ReactingPlayer* side : {&red, &blue, &grey}) {
            side->Log = &log;
            side->Places = &places;
        }
        red.PlayerOwnership = EPlayerOwnership::Player;
        red.Name = "red";
        blue.PlayerOwnership = EPlayerOwnership::Opponent;
        blue.Name = "blue";
        grey.PlayerOwnership = EPlayerOwnership::Neutral;
        grey.Name = "grey";
        PlayerManager::Instance().PlayerList = {&red, &blue, &grey};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    }

    // A walking unit that crosses a cell per frame and turns at once.
    Unit* Walker(const std::string& name, Player* owner, HexCell* cell, int passCost = -1) {
        battlefield_test::UnitTraits traits;
        traits.PassCost = passCost;
        traits.ID = "row_" + name;
        Unit* unit = AddUnit(name, owner, cell, traits);
        unit->transform()->SetPosition(cell->Position());
        unit->UnitSpeed = std::make_unique<Speed>();
        unit->UnitSpeed->SetValue(2);
        unit->ConfigLine->MoveVelocity = MyFloat::From(60);
        return unit;
    }

    // Runs frames until the callback has run; the action it got is kept.
    struct Order {
        int Calls = 0;
        float Cost = -1;
        float Distance = -1;
        HexCell* Start = nullptr;
    };
    static ActionBase::Callback Noting(Order& order) {
        return [&order](ActionBase* action) {
            ++order.Calls;
            if (auto* teleport = dynamic_cast<TeleportAction*>(action)) order.Distance = teleport->TeleportDistance;
            if (auto* move = dynamic_cast<MoveAction*>(action); move && move->PathFindResult) {
                order.Cost = move->PathFindResult->ReallyPathCost;
                order.Start = move->PathFindResult->Start;
            }
        };
    }
    bool Await(const Order& order) {
        return RunUntil([&] { return order.Calls > 0; });
    }

    static std::string At(const Unit* unit) {
        return unit->Cell ? fmt::format("{},{}", unit->Cell->Coordinates.X, unit->Cell->Coordinates.Y) : "none";
    }

    // The events of the log whose name starts with the prefix.
    std::vector<std::string> Logged(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const auto& line : log)
            if (line.find("):" + prefix) != std::string::npos) found.push_back(line);
        return found;
    }

    ReactingPlayer red, blue, grey;
    std::vector<std::string> places;
};

}  // namespace units_test
