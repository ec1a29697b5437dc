/*
 * Adds ray, lightning and link rows to the configuration the base fixture works on, and gives
 * tests the means to read back what was drawn from them. The row makers fill in the cells a beam
 * reads and hand the row back, so a test can still change single cells before it starts the beam.
 * Range, Point and Triples build the cell values those rows take. ErrorsOf collects the error
 * lines of one call, and MarkTime with Elapsed measures game time between two points of a test.
 */
#pragma once
// The unit manager's small battlefield (the units' fixture tables) with ray, lightning and link rows
// made in code on the shipped beam templates, frames of 0.05 s, and the error lines of a call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/HDRColor.h"
#include "data/RandomInt.h"
#include "data/cells/ControlPoint.h"
#include "data/cells/EffectArray.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/vfx/BezierRayMesh.h"
#include "presentation/Lightning.h"
#include "presentation/LinkRayRenderer.h"
#include "presentation/RayRenderer.h"
#include "units/LaserFixture.h"

namespace presentation_test {

class BeamsFixture : public units_test::LaserFixture {
protected:
    void SetUp() override {
        // fixtures/unitmanager is the units' own folder: units, weapons, effects and the default rows.
        LaserFixture::SetUp();
        // Echo is off only between the base set-up and the base tear-down, so whatever those two
        // log falls outside the quiet stretch.
        platform::Log::SetEcho(false);
    }
    // Echo is static state of the log: left off, it would carry over into the next test of the
    // same process.
    void TearDown() override {
        platform::Log::SetEcho(true);
        LaserFixture::TearDown();
    }

    // The caller picks the whole timing here, while BoltRow takes two of its values and fixes the
    // third at 0.
    static std::shared_ptr<ItemConfigLaser> RayRow(const std::string& id, units_test::BeamTiming timing) {
        auto row = AddRow(id, "Ray_1", "Ray", timing);
        row->Widths = {MyFloat::From(0.2f), MyFloat::From(0.4f)};
        row->MainColor = platform::Color{0.2f, 0.8f, 1, 1};
        row->RayTextureScrollSpeed = Range(1, 2);
        row->RayDistortionSpeed = Range(0.5f, 1);
        row->SourcePosVFX = MyString::From("");
        row->TargetPosVFX = MyString::From("");
        return row;
    }
    static std::shared_ptr<ItemConfigLaser> BoltRow(const std::string& id, float fadeIn, float seconds) {
        auto row = AddRow(id, "Lightning_1", "Lightning", {fadeIn, seconds, 0});
        row->Widths = {MyFloat::From(0.1f), MyFloat::From(0.2f)};
        row->MainColor = platform::Color::white();
        // A default colour object, so that the cell holds something rather than a null pointer.
        row->EmissionColor = std::make_shared<HDRColor>();
        row->LightningJitterAndTurbulence = {MyFloat::From(0.1f), MyFloat::From(0.2f)};
        row->LightningInterval = Range(0.1f, 0.2f);
        row->LightningCount = std::make_shared<RandomInt>(MyInt::From(1), MyInt::From(3));
        row->LightningDuration = Range(0.1f, 0.3f);
        row->SourcePosVFX = MyString::From("");
        row->TargetPosVFX = MyString::From("");
        return row;
    }
    // Width and both speeds have equal ends, so each draw gives the same number and a test can
    // compare with exactly 0.3 or 1. With both fades at 0 there is no ramp to wait for.
    static std::shared_ptr<ItemConfigLink> LinkRow(const std::string& id) {
        auto row = std::make_shared<ItemConfigLink>();
        row->ID = id;
        row->MainColor = platform::Color{0.6f, 1, 0.7f, 1};
        row->Width = Range(0.3f, 0.3f);
        row->RayTextureScrollSpeed = Range(1, 1);
        row->RayDistortionSpeed = Range(1, 1);
        row->SortingOrder = MyInt::From(5);
        row->FadeInDuration = MyFloat::From(0);
        row->FadeOutDuration = MyFloat::From(0);
        // Needs the link table to be there already, so call this after SetUp.
        ConfigManager::Instance().GetConfig<ConfigLink>()->AddItemConfig(id, row);
        return row;
    }
    static std::shared_ptr<RandomFloat> Range(float min, float max) {
        return std::make_shared<RandomFloat>(MyFloat::From(min), MyFloat::From(max));
    }
    // A control point at that share of the way, moved sideways by `offset`; it does not wander.
    static std::shared_ptr<ControlPoint> Point(float share, platform::Vector3 offset) {
        return std::make_shared<ControlPoint>(MyFloat::From(share), offset, MyFloat::From(0), MyFloat::From(0));
    }
    // The triple form of an effect-group cell.
    static std::shared_ptr<EffectArray> Triples(const std::vector<std::string>& effects) {
        // The three lists run in step: index i of each belongs to one triple. {"a", "b"} gives two
        // default selectors, two default filters and the effects a and b; an empty list gives an
        // empty cell, not null.
        auto cell = std::make_shared<EffectArray>();
        for (const auto& e : effects) {
            cell->Selectors.push_back(MyString::From("default"));
            cell->Filters.push_back(MyString::From("default"));
            cell->Effects.push_back(MyString::From(e));
        }
        return cell;
    }

    // Error lines written while the call ran.
    static std::vector<std::string> ErrorsOf(const std::function<void()>& call) {
        std::vector<std::string> lines;
        int id = platform::Log::AddHandler([&lines](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) lines.push_back(text);
        });
        call();
        // The handler holds a reference to the local list, so it must go before the function
        // returns; a later error would write into a dead vector.
        platform::Log::RemoveHandler(id);
        return lines;
    }

    // Without a call to this, the mark is 0 and Elapsed gives the whole game time so far.
    void MarkTime() { m_mark = platform::Time::time(); }
    float Elapsed() const { return platform::Time::time() - m_mark; }
    float m_mark = 0;

    // Null in gives null out, so the result of a lookup can be passed straight in.
    static platform::BezierRayMesh* RayOf(platform::GameObject* go) {
        return go ? go->GetComponent<platform::BezierRayMesh>() : nullptr;
    }
    static platform::Color Tint(const platform::BezierRayMesh::Ray& ray) {
        return ray.material()->GetColor(platform::BezierRayMesh::TintColorProperty);
    }
};

}  // namespace presentation_test
