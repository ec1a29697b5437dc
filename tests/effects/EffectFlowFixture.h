#pragma once
// Per-target steps run on the main scene for an execution record made by hand. Rows are made in
// code; each row plays a one-shot effect named after it, so the order of the played effects tells
// which passes, gate effects and sub-effects ran.
#include <memory>
#include <string>
#include <vector>

#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/StringFloatPair.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/pool/PoolManager.h"
#include "presentation/VFXManager.h"
#include "units/DamageFixture.h"
#include "units/DamageNumberBar.h"

namespace effects_test {

class EffectFlowFixture : public units_test::DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        UseDataFolder("flow");
        // Damage the human side sees pops a number.
        platform::PoolManager::Get().RegisterTemplate(
            "DamageNumberBar", [](platform::GameObject& go) { go.AddComponent<DamageNumberBar>(); });
        AddWarhead("w", {});
        for (Player* side : {static_cast<Player*>(&human), static_cast<Player*>(&opponent)}) {
            side->OffenceProperties = std::make_shared<PlayerOffenceProperties>();
            side->OffenceProperties->DamageMultiplier = MyFloat::From(1);
        }
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        errorHook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(line);
        });
        exe = std::make_shared<EffectExecuteStruct>();
        exe->Binder = scene;
        exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
        exe->OriginalCaster = &human;
        exe->AllEffectsCount = 1;
    }
    void TearDown() override {
        platform::Log::RemoveHandler(errorHook);
        DamageFixture::TearDown();
    }

    // A row of that target type that plays the effect named after it in every pass that acts.
    static std::shared_ptr<ItemConfigEffect> Row(const std::string& id, const std::string& targetType = "PlayerSelf") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(targetType);
        row->VFX = MyString::From(id);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    static void Subs(ItemConfigEffect& row, const std::vector<std::string>& ids, const std::string& type = "") {
        for (const auto& id : ids) row.SubEffectsGroup.push_back(MyString::From(id));
        row.SubEffectsExecuteType = MyString::From(type);
    }
    static void Deals(ItemConfigEffect& row, const std::string& damage) {
        row.Damage = WarheadInfo::__Create(JsonStruct::Parse("[\"w\", \"" + damage + "\"]"));
    }
    static std::shared_ptr<StringFloatPair> Pair(const std::string& id, float threshold) {
        auto pair = std::make_shared<StringFloatPair>();
        pair->Str = MyString::From(id);
        pair->Float = MyFloat::From(threshold);
        return pair;
    }

    // Starts the row's top-level step for the human side, counting it.
    platform::RoutineHandle ToPlayer(const std::string& id, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<Effect>(id, efficiency);
        return scene->StartCoroutine(effect->Co_StartPlayEffectToPlayer(&human, exe, true));
    }
    platform::RoutineHandle OnLocation(const std::string& id, HexCell* cell, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<Effect>(id, efficiency);
        return scene->StartCoroutine(effect->Co_StartPlayEffectOnLocation(&human, cell, exe, true));
    }
    platform::RoutineHandle OnUnit(const std::string& id, Unit* unit, float efficiency = 1) {
        exe->OriginalEfficiency = efficiency;
        auto effect = std::make_shared<Effect>(id, efficiency);
        return scene->StartCoroutine(effect->Co_StartPlayEffectOnUnit(&human, unit->Pointer, exe, true));
    }

    // The one-shot effects played so far, in order.
    static std::vector<std::string> Played() {
        std::vector<std::string> ids;
        for (const auto& vfx : VFXManager::Instance().PlayedOneShotVFXs) ids.push_back(vfx.ID);
        return ids;
    }
    // Game seconds at the fixed frame delta.
    void Seconds(float seconds) {
        const float until = platform::Time::time() + seconds;
        RunUntil([until] { return platform::Time::time() >= until; }, 100000);
    }

    std::shared_ptr<EffectExecuteStruct> exe;
    std::vector<std::string> errors;
    int errorHook = 0;
};

}  // namespace effects_test
