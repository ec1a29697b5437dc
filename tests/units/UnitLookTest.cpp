// How a unit looks: its side's tint, main colours and materials changed by effects and put back,
// hiding its model in place, render layers and the image on its cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "core/CommonValue.h"
#include "data/HDRColor.h"
#include "data/MyFloat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "units/UnitMaterialController.h"

namespace units_test {
namespace {

using battlefield_test::BattlefieldFixture;
using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;

const Color Grey{0.5f, 0.5f, 0.5f, 1};
const Color Blue{0, 0, 1, 1};

// The two parts stay separate here and are multiplied when the colour is applied, alpha included.
std::shared_ptr<HDRColor> Hdr(Color color, float intensity) {
    auto hdr = std::make_shared<HDRColor>();
    hdr->Color = color;
    hdr->Intensity = MyFloat::From(intensity);
    return hdr;
}

// Sets two different colours: the material's main colour, which the effects change, and
// "_MainColor", which carries the side's tint and starts white.
std::shared_ptr<Material> Painted(const std::string& shader, Color color) {
    auto material = std::make_shared<Material>(shader);
    material->SetColor(color);
    material->SetColor("_MainColor", Color::white());
    return material;
}

// A ship whose hull has one material and whose cockpit is drawn with two.
class UnitLook : public BattlefieldFixture {
protected:
    // The template must be registered before Ship asks the factory for the model by name. The pool
    // runs it to build the unit with its two named child parts.
    void SetUp() override {
        BattlefieldFixture::SetUp();
        platform::PoolManager::Get().RegisterTemplate("ShipModel", [](GameObject& go) {
            go.AddComponent<Unit>();
            GameObject::Create("Hull", go.transform())->AddComponent<MeshRenderer>();
            GameObject::Create("Cockpit", go.transform())->AddComponent<MeshRenderer>();
        });
        BuildField(1);
    }

    // Row, owners, cell and materials are all in place before Init runs, so Init sees a finished
    // unit. The two owners start out equal; mind control later changes who the unit belongs to.
    Unit* Ship(Player* owner) {
        auto* unit = Factory::Instance().Create("ShipModel", nullptr)->gameObject()->GetComponent<Unit>();
        auto row = std::make_shared<ItemConfigUnit>();
        row->ID = "ship";
        row->PlayerMaterialColor = Hdr(Blue, 2);
        row->OpponentMaterialColor = Hdr(Color::red(), 1);
        row->Health = MyInt::From(10);
        row->Speed = MyInt::From(2);
        row->ViewRadius = MyInt::From(1);
        row->PassCost = MyInt::From(0);
        unit->ConfigLine = row;
        unit->OriginalOwner = unit->Owner = owner;
        unit->ChangeCellInstantly(Cell(0, 0));
        // Painted makes a new material for each slot, so a colour change on one part cannot show
        // on the other through a shared object.
        Part(unit, "Hull")->SetSharedMaterial(Painted("Standard", Grey));
        Part(unit, "Cockpit")->SetSharedMaterials({Painted("Glass", Grey), Painted("Frame", Grey)});
        unit->Init(nullptr, nullptr, false);
        return unit;
    }

    // Finds a direct part by the name given in the template, so the names here and there must stay
    // the same.
    static MeshRenderer* Part(Unit* unit, const char* name) {
        return unit->transform()->Find(name)->gameObject()->GetComponent<MeshRenderer>();
    }
    static Color MainColor(Unit* unit, const char* name) { return Part(unit, name)->sharedMaterial()->color(); }
    static Color Tint(Unit* unit, const char* name) {
        return Part(unit, name)->sharedMaterial()->GetColor("_MainColor");
    }
};

// The opponent's red has intensity 1 and arrives unchanged. The human side's blue has intensity 2,
// so (0, 0, 1, 1) becomes (0, 0, 2, 2), alpha too. The test makes no second call to
// ResetMaterialColor: mind control has to renew the tint itself.
TEST_F(UnitLook, TheSideTintGoesOnSingleMaterialPartsAndFollowsMindControlAtOnce) {
    Unit* unit = Ship(&opponent);
    unit->ResetMaterialColor();
    EXPECT_EQ(Tint(unit, "Hull"), Color::red());
    EXPECT_EQ(Tint(unit, "Cockpit"), Color::white()) << "a part with two materials keeps its own colours";

    unit->MindControl(&human, nullptr);
    EXPECT_EQ(Tint(unit, "Hull"), Color(0, 0, 2, 2)) << "the human side's colour times its intensity";
    EXPECT_EQ(Tint(unit, "Cockpit"), Color::white());
}

// The part is switched on again before the second call, so that the missing colour alone explains
// why the tint stays.
TEST_F(UnitLook, AHiddenPartOrNoColourLeavesTheTintAsItIs) {
    Unit* unit = Ship(&human);
    Color before = Tint(unit, "Hull");
    Part(unit, "Hull")->gameObject()->SetActive(false);
    unit->SetAllMaterialColor(Hdr(Grey, 1));
    EXPECT_EQ(Tint(unit, "Hull"), before);
    Part(unit, "Hull")->gameObject()->SetActive(true);
    unit->SetAllMaterialColor(nullptr);
    EXPECT_EQ(Tint(unit, "Hull"), before);
}

// The first change records grey, and the second must not overwrite that record with red. Five
// frames of 0.05 s are 0.25 s of a 1 s change, so the hull is then somewhere between red and blue.
TEST_F(UnitLook, TwoColourChangesAndOneRestoreBringBackTheFirstColours) {
    Unit* unit = Ship(&human);
    SetDelta(0.05f);
    auto* looks = unit->UnitMaterialController;
    ASSERT_NE(looks, nullptr);
    looks->ChangeMainColor(Color::red(), 0);
    EXPECT_EQ(MainColor(unit, "Hull"), Color::red());
    looks->ChangeMainColor(Blue, 1.0f);  // still running when the restore comes
    Frames(5);
    EXPECT_NE(MainColor(unit, "Hull"), Color::red());
    EXPECT_NE(MainColor(unit, "Hull"), Blue);

    looks->RestoreMainColor();
    EXPECT_EQ(MainColor(unit, "Hull"), Grey);
    EXPECT_EQ(MainColor(unit, "Cockpit"), Grey);
    // 2 s go by, longer than the whole change, so one still running would have turned the hull
    // blue by now.
    Frames(40);
    EXPECT_EQ(MainColor(unit, "Hull"), Grey) << "the restore stops the running colour change";
}

// Eight frames of 0.1 s make 0.8 s, past the 0.5 s asked for; the colour must end exactly on the
// target and stay there.
TEST_F(UnitLook, ATimedColourChangeArrivesAfterItsTime) {
    Unit* unit = Ship(&human);
    SetDelta(0.1f);
    unit->UnitMaterialController->ChangeMainColor(Blue, 0.5f);
    Frames(8);
    EXPECT_EQ(MainColor(unit, "Hull"), Blue);
}

// The hull's new material has no "_Color" to change. It is skipped without stopping the walk over
// the other parts, so the cockpit still turns blue, and two attempts give a single warning. The
// counts are reset after the ship is built so that earlier messages do not enter into it.
TEST_F(UnitLook, AMaterialWithoutMainColourIsLeftAloneAndLoggedOnce) {
    Unit* unit = Ship(&human);
    Part(unit, "Hull")->SetSharedMaterial(std::make_shared<Material>("Unlit"));
    platform::Log::ResetCounts();
    unit->UnitMaterialController->ChangeMainColor(Color::red(), 0);
    unit->UnitMaterialController->ChangeMainColor(Blue, 0);
    EXPECT_FALSE(Part(unit, "Hull")->sharedMaterial()->HasProperty("_Color"));
    EXPECT_EQ(MainColor(unit, "Cockpit"), Blue);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 1);
}

// The new material supplies the shader, while texture, main colour and emission are carried over
// from the old one: the hull stays grey although "Other" was painted white. After two changes the
// restore goes back to "Standard" and not to "Ghost", because the first record is kept.
TEST_F(UnitLook, AChangedMaterialKeepsTheModelsLookAndTheRestoreKeepsLaterChanges) {
    Unit* unit = Ship(&human);
    auto* looks = unit->UnitMaterialController;
    looks->RestoreMaterial();  // nothing recorded: nothing changes
    EXPECT_EQ(Part(unit, "Hull")->sharedMaterial()->shaderName(), "Standard");

    Part(unit, "Hull")->material()->SetMainTexture("hull.png");
    Part(unit, "Hull")->material()->SetColor("_EmissionColor", Blue);
    auto ghost = Painted("Ghost", Color::white());
    looks->ChangeMaterial(ghost);
    looks->ChangeMaterial(Painted("Other", Color::white()));  // the first record stays
    Material* now = Part(unit, "Hull")->sharedMaterial();
    EXPECT_EQ(now->shaderName(), "Other");
    EXPECT_EQ(now->mainTexture(), "hull.png");
    EXPECT_EQ(now->color(), Grey);
    EXPECT_EQ(now->GetColor("_EmissionColor"), Blue);
    EXPECT_EQ(ghost->shaderName(), "Ghost") << "each renderer gets its own copy";
    EXPECT_EQ(ghost->color(), Color::white());

    now->SetColor(Color::red());
    // The restore carries the look across in the other direction, so the red set on the temporary
    // material ends up on the original. The renderer is asked for its material again below, since
    // `now` belonged to the one being replaced.
    looks->RestoreMaterial();
    EXPECT_EQ(Part(unit, "Hull")->sharedMaterial()->shaderName(), "Standard");
    EXPECT_EQ(MainColor(unit, "Hull"), Color::red()) << "a change made meanwhile survives";
    EXPECT_EQ(Part(unit, "Hull")->sharedMaterial()->mainTexture(), "hull.png");
}

// The parts are moved and not the unit itself, so whatever goes by the unit's cell or position
// still finds it there. Coming back sets the parts to a local position of zero, where the template
// had placed them.
TEST_F(UnitLook, AnInvisibleUnitKeepsItsCellWhileItsModelIsOutOfSight) {
    Unit* unit = Ship(&human);
    unit->MakeUnitInvisible(true);
    EXPECT_EQ(Part(unit, "Hull")->transform()->localPosition(), CommonValue::OutOfWorldPos);
    EXPECT_EQ(Part(unit, "Cockpit")->transform()->localPosition(), CommonValue::OutOfWorldPos);
    EXPECT_EQ(unit->Cell, Cell(0, 0));
    EXPECT_EQ(Cell(0, 0)->GetUnit(), unit);
    EXPECT_EQ(unit->transform()->position(), Cell(0, 0)->Position());
    unit->MakeUnitInvisible(false);
    EXPECT_EQ(Part(unit, "Hull")->transform()->localPosition(), platform::Vector3::zero());
}

// The name has to be registered before it can be looked up. With an unknown name the model keeps
// the layer from the earlier call and does not fall back to a default one.
TEST_F(UnitLook, ALayerByNameMovesTheWholeModelAndAnUnknownNameNothing) {
    Unit* unit = Ship(&human);
    platform::LayerMask::SetLayerName(CommonValue::Layer_AfterFOW, "AfterFOW");
    unit->ChangeUnitLayer("AfterFOW");
    EXPECT_EQ(unit->gameObject()->layer(), CommonValue::Layer_AfterFOW);
    EXPECT_EQ(Part(unit, "Cockpit")->gameObject()->layer(), CommonValue::Layer_AfterFOW);
    unit->ChangeUnitLayer("NoSuchLayer");
    EXPECT_EQ(Part(unit, "Hull")->gameObject()->layer(), CommonValue::Layer_AfterFOW);
}

// The image was put there by the cell, and the row made in Ship names no cell image. Hiding and
// showing must therefore both pass the cell by, or the unit would switch off a mark that is not
// its own.
TEST_F(UnitLook, AUnitWithoutCellImageLeavesTheCellsImageAlone) {
    Unit* unit = Ship(&human);
    HexCell* cell = Cell(0, 0);
    platform::Sprite mark;
    cell->ShowImage(mark, {Blue});
    unit->HideCellImage();
    unit->ShowCellImage();
    EXPECT_TRUE(cell->CellImage->gameObject()->activeSelf());
}

}  // namespace
}  // namespace units_test
