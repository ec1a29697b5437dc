/*
 * Builds a small battlefield with rows registered in code, asks the UI manager for effect
 * predictions, and turns the result into plain strings that tests can compare. Tests add rows and
 * units first, then either go through Predict and Shown, which exercise target choice and real
 * billboards, or through Describe, which asks for the text of one target without a billboard.
 * Error lines from the log are gathered during the whole test. Predictions and the log handler
 * live outside the fixture, so teardown has to take both away.
 */
#pragma once
// Predicted-effect billboards over a small battlefield: effect, selector, filter and checker rows
// are made in code, and each billboard is read back as "<target>: <title> | <description>".
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/TranslatedString.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "support/LocalTexts.h"
#include "ui/UIBillboard.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "units/DamageFixture.h"
#include "units/Weapon.h"

namespace battle_test {

class EffectPredictionFixture : public units_test::DamageFixture {
protected:
    void SetUp() override {
        // The field is built from this folder's cell rows.
        BattlefieldFixture::SetUp();
        UseDataFolder("predictions");
        BuildField(2);
        UIPieces::RegisterTemplates();
        // "w" is the warhead that DamageRow names. Critical strikes must be allowed on it, or the
        // critical odds would have nothing to apply to.
        units_test::WarheadRatios ratios;
        ratios.CanCrit = true;
        AddWarhead("w", ratios);
        // A multiplier of 1 on both sides keeps the numbers readable: a row with damage 4 predicts
        // 4.
        for (Player* side : {static_cast<Player*>(&human), static_cast<Player*>(&opponent)}) {
            side->OffenceProperties = std::make_shared<PlayerOffenceProperties>();
            side->OffenceProperties->DamageMultiplier = MyFloat::From(1);
        }
        // Radius 1 covers the centre cell and its six neighbours, seven cells in all.
        AddSelector("around", [](ItemConfigSelector& r) { r.Radius = {MyInt::From(1)}; });
        AddRow<ItemConfigFilter, ConfigFilter>("anyone");
        // Invert is the one field set besides the ID, and it turns the verdict round; tests use
        // this row as a checker that fails.
        AddRow<ItemConfigChecker, ConfigChecker>("never")->Invert = MyBool::From(true);
        AddTexts("Test", {{"Note", "Noted"}, {"Title", "Heads up"}});
        AddTexts("Battle", {{"Critical_Chance_Is", "Crit "}, {"Critical_Damage_Multiplier_Is", "Crit dmg "}});
        AddTexts("Menu", {{"Not_Full_Weapon", "Weak weapon"}});
        errorHook = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(line);
        });
    }
    // The log handler holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed, or a later error line would be written into a dead object.
    void TearDown() override {
        UIManager::Instance().ClearAllPredictBillboards();
        platform::Log::RemoveHandler(errorHook);
        DamageFixture::TearDown();
    }

    // Registers an empty row and returns the same shared object, so a caller can go on filling it
    // after it is in the table.
    template <class TRow, class TTable>
    static std::shared_ptr<TRow> AddRow(const std::string& id) {
        auto row = std::make_shared<TRow>();
        row->ID = id;
        ConfigManager::Instance().GetConfig<TTable>()->AddItemConfig(id, row);
        return row;
    }
    template <class Fill>
    static void AddSelector(const std::string& id, Fill fill) {
        fill(*AddRow<ItemConfigSelector, ConfigSelector>(id));
    }
    // An effect row on units whose prediction is the text "Noted".
    static std::shared_ptr<ItemConfigEffect> NoteRow(const std::string& id) {
        auto row = AddRow<ItemConfigEffect, ConfigEffect>(id);
        row->PredictText = TranslatedString::Get("Test|Note");
        return row;
    }
    // Writes the warhead cell as a JSON pair: damage "10" becomes ["w", "10"]. The text is
    // inserted unescaped, so it must not contain quotes.
    static std::shared_ptr<ItemConfigEffect> DamageRow(const std::string& id, const std::string& damage) {
        auto row = AddRow<ItemConfigEffect, ConfigEffect>(id);
        row->Damage = WarheadInfo::__Create(JsonStruct::Parse("[\"w\", \"" + damage + "\"]"));
        return row;
    }
    static std::vector<MyStringPtr> Ids(const std::vector<std::string>& ids) {
        std::vector<MyStringPtr> out;
        for (const auto& id : ids) out.push_back(MyString::From(id));
        return out;
    }

    static void AddTexts(const std::string& category, const std::vector<std::pair<std::string, std::string>>& texts) {
        testing_support::AddLocalTexts(category, texts);
    }

    // The billboards on screen, in creation order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (UIBillboard* b : UIManager::Instance().PredictBillboardList) {
            platform::Transform* target = b ? b->Target.Get() : nullptr;
            std::string who = "?";
            // Stays "?" when the billboard no longer has a target.
            if (target) {
                // Cells are known by their component and shown by coordinates, units by object
                // name. A line that starts with a bracket thus stands for a cell, as long as no
                // unit is named that way.
                if (auto* cell = target->gameObject()->GetComponent<HexCell>())
                    who = "(" + std::to_string(cell->Coordinates.X) + "," + std::to_string(cell->Coordinates.Y) + ")";
                else
                    who = target->gameObject()->name();
            }
            out.push_back(who + ": " + (b->Name ? b->Name->text() : "") + " | " + (b->Desc ? b->Desc->text() : ""));
        }
        return out;
    }

    // Clears earlier predictions first, so Shown afterwards lists the result of this one call.
    void Predict(const std::string& sid, const std::string& fid, const std::string& eid, HexCell* center,
                 Unit* attacker = nullptr, Weapon* launcher = nullptr) {
        UIManager::Instance().ClearAllPredictBillboards();
        UIManager::Instance().ShowPredictEffectBillboards(center, sid, fid, eid, attacker, nullptr, launcher, 1, 1);
    }

    struct Text {
        std::string Title, Desc;
    };
    // The title comes back through a reference argument and the description as the return value;
    // the icon is dropped. Without a target unit the cell (0,0) is passed, so the call still has a
    // place but no unit.
    Text Describe(const std::string& eid, Unit* target, Unit* attacker = nullptr, Weapon* launcher = nullptr,
                  float efficiency = 1, float originalEffi = 1) {
        std::string icon, title;
        std::string desc = UIManager::Instance().GetPredictEffectBillboardDesc(
            eid, &human, attacker, nullptr, launcher, target ? target->Cell : Cell(0, 0), target, efficiency, icon,
            title, originalEffi);
        return {title, desc};
    }

    // Grows over the whole test; a test that counts lines per case clears it itself.
    std::vector<std::string> errors;
    int errorHook = 0;
};

}  // namespace battle_test
