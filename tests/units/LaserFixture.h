/*
 * Registers beam rows, fires them across the small battlefield and tracks whether they hit and
 * whether they are still out. A test adds a row, may go on editing the one it gets back, and then
 * shoots by its id; edits have to come before the shot to shape that beam. Completions from all
 * shots of a test add up in one counter, and the manager's list tells when a beam has been
 * removed.
 */
#pragma once
// The unit manager's small battlefield with beam rows made in code: a laser on the shipped laser
// template and a railgun on the shipped streak template, timed by their rows.
#include <memory>
#include <string>
#include <vector>

#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/TimedFixture.h"
#include "units/UnitManager.h"
#include "units/UnitManagerFixture.h"

namespace units_test {

// Times in seconds. A laser's Duration includes its fade-in, while a railgun's is added to its
// fade-ins.
struct BeamTiming {
    float FadeIn = 0;
    float Duration = 0;
    float FadeOut = 0;
};

class LaserFixture : public TimedFixture<UnitManagerFixture> {
protected:
    // The returned row is the registered object itself, not a copy, so a test can set widths,
    // colours or a hit weapon on it afterwards.
    static std::shared_ptr<ItemConfigLaser> AddRow(const std::string& id, const std::string& prefab,
                                                   const std::string& type, BeamTiming timing) {
        auto row = std::make_shared<ItemConfigLaser>();
        row->ID = id;
        row->PrefabName = MyString::From(prefab);
        row->Type = MyString::From(type);
        row->IsUseLauncherPosToStart = MyBool::From(true);
        row->IsUseTargetPosToEnd = MyBool::From(true);
        row->FadeInDuration = MyFloat::From(timing.FadeIn);
        // Both ends of the random range are equal, which makes the duration exact and lets tests
        // check removal to a fraction of a second.
        row->Duration = std::make_shared<RandomFloat>(MyFloat::From(timing.Duration), MyFloat::From(timing.Duration));
        row->FadeOutDuration = MyFloat::From(timing.FadeOut);
        row->Widths = {MyFloat::From(1)};
        row->IsLoop = MyBool::From(false);
        row->CornerVertices = MyInt::From(0);
        row->EndCapVertices = MyInt::From(0);
        row->SortingOrder = MyInt::From(0);
        row->HitWeapon = MyString::From("");
        row->IsHitWeaponInheritLauncherPos = MyBool::From(false);
        row->SourcePosVFX = MyString::From("vfx_muzzle");
        row->TargetPosVFX = MyString::From("vfx_impact");
        ConfigManager::Instance().GetConfig<ConfigLaser>()->AddItemConfig(id, row);
        return row;
    }

    // Fires the row from (0, 0, 0) at cell (1, 0); `hits` counts the completions.
    platform::GameObject* Shoot(const std::string& id, Weapon* launcher = nullptr) {
        return UnitManager::Instance().CreateLaser(id, launcher, {0, 0, 0}, Cell(1, 0)->Position(), Cell(1, 0),
                                                   [this] { ++hits; });
    }

    // Compares addresses without touching the object, so it can be asked about a beam that has
    // already been removed.
    bool IsListed(const platform::GameObject* go) const {
        const auto& all = UnitManager::Instance().AllLasers;
        return std::find(all.begin(), all.end(), go) != all.end();
    }

    int hits = 0;
};

}  // namespace units_test
