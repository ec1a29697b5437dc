/*
 * Builds the unit detail panel and fills it from a live unit and its table rows. ShowWithUnit is
 * the entry: it stores the unit in ShowingUnit, rebuilds the pooled property, buff, keyword and
 * attachment rows, sets the portrait and shows the panel. When several units share the cell, each
 * tab sends an event that leads back to ShowWithUnit without rebuilding the tabs. The hover
 * handlers of the property rows share one DescBox and read ShowingUnit, which is cleared once the
 * panel has been hidden. RegisterTemplates has to run before any row can be spawned.
 */
#include "battle/UIPanelUnitInfo.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "battle/PlayerManager.h"
#include "battle/UIItemUnitBaseProperty.h"
#include "battle/UIItemUnitInfoBuff.h"
#include "battle/UIItemUnitInfoTab.h"
#include "battle/UIUnitInfoBox.h"
#include "battle/UIUnitInfoShared.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "data/cells/SFXPlayer.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "ui/UIPointerClick.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/ViewRadius.h"
#include "units/Weapon.h"

namespace {
// These names are used both to register the templates and to spawn from them, so the two sides
// cannot drift apart.
constexpr const char* PropertyTemplate = "UIItemUnitBaseProperty";
constexpr const char* BuffTemplate = "UIItemUnitInfoBuff";
constexpr const char* TabTemplate = "UIItemUnitInfoTab";

// Makes an empty list of 440 by 300 whose layout group places the rows, 4 apart; BuildUI resizes
// some of the lists afterwards.
platform::Transform* List(const char* name, platform::Transform* parent, platform::Vector2 at, bool isVertical) {
    platform::RectTransform* rect = platform::UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta({440, 300});
    rect->SetAnchoredPosition(at);
    if (isVertical) rect->gameObject()->AddComponent<platform::VerticalLayoutGroup>()->SetSpacing(4);
    else rect->gameObject()->AddComponent<platform::HorizontalLayoutGroup>()->SetSpacing(4);
    return rect->transform();
}

std::string SpriteOrEmpty(const std::shared_ptr<ImagePath>& image) {
    return unit_info::SpritePath(image);
}

// Picks an icon field of the global settings by pointer to member, as in
// Global(&ItemConfigGlobalSetting::UnitHeartIcon). Without settings the result is empty, which a
// property row shows as a clear icon.
std::string Global(std::shared_ptr<ImagePath> ItemConfigGlobalSetting::*icon) {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? SpriteOrEmpty((*settings).*icon) : std::string();
}

// The art of a unit card drawn again in the other side's colour, beside the card's own
// ("cards/art_ship.png" and "cards/art_ship_opponent.png"); empty when there is none.
std::string OpponentArtOf(const std::shared_ptr<ImagePath>& image) {
    // The suffix check also guards the insert below, which counts back the 4 characters of ".png".
    if (!image || !image->RelativePath.ends_with(".png")) return {};
    std::string relative = image->RelativePath;
    relative.insert(relative.size() - 4, "_opponent");
    const std::string atlas = FilePathAndExtensionManager::Instance().MainAtlasPath();
    // An empty result means the joined path was not accepted as lying inside the atlas folder, and
    // the card's own art is used instead.
    std::optional<std::string> file = FilePathAndExtensionManager::JoinInside(atlas, relative);
    std::error_code error;
    // The error_code overload does not throw; a file that cannot be examined counts as absent.
    if (!file || !std::filesystem::is_regular_file(*file, error)) return {};
    // The entry goes into the shared dictionary under its relative path, so later calls for the
    // same art reuse one ImagePath instead of making another.
    auto& known = ImagePath::ImagePathDict();
    auto it = known.find(relative);
    if (it == known.end()) it = known.emplace(relative, std::make_shared<ImagePath>(relative, false, platform::Vector4())).first;
    return SpriteOrEmpty(it->second);
}

// The picture of the card the unit came from: its own card, else the card its row names, else the
// card that puts this kind of unit on the field; for the other side's unit, in that side's colour
// where the art has it.
std::string PortraitOf(const Unit& unit) {
    std::shared_ptr<ItemConfigCard> card = unit.BindOneCard ? unit.BindOneCard->ConfigLine() : nullptr;
    auto cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    // If the named card is not in the table, card stays null and the search below still gets its
    // chance.
    if (!card && unit.ConfigLine && !MyString::ToText(unit.ConfigLine->CardInfo).empty())
        card = cards->GetItem(MyString::ToText(unit.ConfigLine->CardInfo));
    // A walk over the whole card table, reached only when both direct lookups fail. If several
    // cards bind the same unit, the first one in table order is taken.
    if (!card && unit.ConfigLine)
        for (const auto& [id, row] : cards->GetAllItems())
            if (row && MyString::ToText(row->BindUnit) == unit.ConfigLine->ID) {
                card = row;
                break;
            }
    if (!card) return {};
    // Falls through to the card's own art when the opponent picture does not exist, so an enemy
    // unit still gets a portrait.
    if (unit.IsEnemy(PlayerManager::Instance().GetMainPlayer()))
        if (std::string art = OpponentArtOf(card->CardImage); !art.empty()) return art;
    return SpriteOrEmpty(card->CardImage);
}

void DestroyChildren(platform::Transform* parent) {
    if (parent) Factory::Instance().DestroyChildren(parent);
}
}  // namespace

// Each name is tested first, so the method can be called again without registering a template
// twice.
void UIPanelUnitInfo::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(PropertyTemplate))
        pools.RegisterTemplate(std::string(PropertyTemplate), platform::PoolFiller(UIItemUnitBaseProperty::BuildTemplate));
    if (!pools.HasTemplate(BuffTemplate))
        pools.RegisterTemplate(std::string(BuffTemplate), platform::PoolFiller(UIItemUnitInfoBuff::BuildTemplate));
    if (!pools.HasTemplate(TabTemplate))
        pools.RegisterTemplate(std::string(TabTemplate), platform::PoolFiller(UIItemUnitInfoTab::BuildTemplate));
    if (!pools.HasTemplate("UnitInfoBox"))
        pools.RegisterTemplate(std::string("UnitInfoBox"), platform::PoolFiller(UIUnitInfoBox::BuildTemplate));
}

void UIPanelUnitInfo::BuildUI() {
    platform::Transform* root = transform();
    // The mask covers the whole parent behind the content, and clicking it closes the panel.
    Mask = platform::UIFactory::CreateImage("Mask", root, {1920, 1080}, platform::Color(0, 0, 0, 0.7f));
    Mask->rectTransform()->StretchToParent();
    UIPointerClick::Get(Mask->gameObject())
        ->EventOnPointerClick.AddListener([this](platform::GameObject*, platform::PointerEventData*) { Hide(); });
    // The content is 1400 wide and holds three columns of 440 with gaps of 20: 3 * 440 + 2 * 20 =
    // 1360. The columns sit at x -460, 0 and 460, so a wider list would run into its neighbour.
    platform::Image* content = platform::UIFactory::CreateImage("Content", root, {1400, 860},
                                                                platform::Color(0.1f, 0.12f, 0.16f, 1));
    platform::Transform* c = content->transform();
    TitleText = platform::UIFactory::CreateLabel("TitleText", c, "", 40, {1000, 60});
    TitleText->rectTransform()->SetAnchoredPosition({0, 380});
    TabContent = List("TabContent", c, {0, 310}, false);
    platform::RectTransform::Of(TabContent->gameObject())->SetSizeDelta({1000, 60});
    // UIItemUnitInfoTab::Init looks for this group on its parent. Without it the tabs would not
    // switch each other off.
    TabContent->gameObject()->AddComponent<platform::ToggleGroup>();
    BasePropertyContent = List("BasePropertyContent", c, {-460, 40}, true);
    UnitDesc = platform::UIFactory::CreateLabel("UnitDesc", c, "", 24, {440, 200});
    UnitDesc->rectTransform()->SetAnchoredPosition({-460, -300});
    BuffContent = List("BuffContent", c, {0, 40}, true);
    KeywordContent = List("KeywordContent", c, {460, -110}, true);
    AttachmentContent = List("AttachmentContent", c, {460, -330}, true);
    // Keywords and attachments share the right column, 220 apart in y (-110 and -330). Cut from
    // 300 to 200 high they leave a gap of 20; at the default height they would overlap.
    for (platform::Transform* list : {KeywordContent, AttachmentContent})
        platform::RectTransform::Of(list->gameObject())->SetSizeDelta({440, 200});
    platform::RectTransform* cardPos = platform::UIFactory::CreateObject("CardPos", c);
    cardPos->SetAnchoredPosition({460, 180});
    CardPos = cardPos->transform();
    // The frame is 240 by 340 and the portrait 224 by 324, which leaves a border of 8 on each
    // side.
    platform::Image* noCard =
        platform::UIFactory::CreateImage("NoCardMask", CardPos, {240, 340}, platform::Color(0, 0, 0, 0.5f));
    noCard->SetRaycastTarget(false);
    NoCardMask = noCard->gameObject();
    Portrait = platform::UIFactory::CreateImage("Portrait", CardPos, {224, 324}, platform::Color::white());
    Portrait->SetRaycastTarget(false);
    Portrait->SetPreserveAspect(true);
    // Registered once with the UI and removed in OnDestroy, so tab events also arrive while the
    // panel is hidden.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_ToggleUnitInfoTab, this,
                                                &UIPanelUnitInfo::OnToggleUnitInfoTab);
}

void UIPanelUnitInfo::OnDestroy() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_UI_ToggleUnitInfoTab, this,
                                                   &UIPanelUnitInfo::OnToggleUnitInfoTab);
    UIPanelBaseCore::OnDestroy();
}

void UIPanelUnitInfo::OnToggleUnitInfoTab(Unit* unit) {
    // The tabs are kept: rebuilding them would destroy the very tab whose toggle sent this event.
    ShowWithUnit(unit, false);
}

// Does nothing for a null unit or one without a table row, leaving the panel as it was. Pass
// isInitTabs as true when opening the panel from outside, and as false when only switching between
// units of the same cell.
void UIPanelUnitInfo::ShowWithUnit(Unit* unit, bool isInitTabs) {
    if (!unit || !unit->ConfigLine) return;
    // Has to be set before RefreshBuff and InitTabs, which take the unit from this field and not
    // from a parameter.
    ShowingUnit = unit;
    std::string title = unit_info::TextOf(unit->ConfigLine->Name);
    if (unit->IsEnemy(PlayerManager::Instance().GetMainPlayer())) title += unit_info::TextOf("Battle|Opponent_Unit");
    TitleText->SetText(title);
    ClearBaseProperties();
    AddBaseProperties(unit);
    UnitDesc->SetText(unit_info::TextOf(unit->ConfigLine->Desc));
    RefreshBuff();
    if (isInitTabs) InitTabs();
    ClearBindCard();
    NoCardMask->SetActive(true);
    const std::string portrait = PortraitOf(*unit);
    Portrait->SetSprite(portrait);
    // Without a picture the portrait is switched off, because an image with no sprite would draw
    // as a white box; the dark frame behind it stays.
    Portrait->gameObject()->SetActive(!portrait.empty());
    Show();
}

void UIPanelUnitInfo::ClearBaseProperties() {
    DestroyChildren(BasePropertyContent);
}

// Adds the rows in the order they appear from top to bottom, leaving out those that do not apply
// to the unit. The caller has already checked ConfigLine, which is dereferenced at once.
void UIPanelUnitInfo::AddBaseProperties(Unit* unit) {
    const ItemConfigUnit& row = *unit->ConfigLine;
    // Ties a row to one of the panel's hover methods. This works only for rows created with empty
    // hover texts, since a row with its own text never calls OnAreaEnter. The item is null when
    // the row could not be spawned.
    auto area = [this](UIItemUnitBaseProperty* item, void (UIPanelUnitInfo::*enter)(platform::GameObject*)) {
        if (!item) return;
        item->OnAreaEnter = [this, enter](UIItemUnitBaseProperty* hovered) { (this->*enter)(hovered->gameObject()); };
        item->OnAreaExit = [this] { OnPointerExitHP(); };
    };
    if (row.IsHPAvailable() && unit->Health) {
        // Current and maximum value, such as "7/10".
        area(CreateBaseProperty(Global(&ItemConfigGlobalSetting::UnitHeartIcon), unit_info::TextOf("Menu|Base_HP"),
                                fmt::format("{0}/{1}", unit->Health->GetValue(), unit->Health->MaxValue()), "", ""),
             &UIPanelUnitInfo::OnPointerEnterHP);
    }
    Weapon* weapon = unit->GetFirstWeapon();
    std::string unitWeaponIcon = SpriteOrEmpty(row.WeaponIcon);
    // Either a weapon icon in the unit's row or an actual weapon is enough. A unit with only the
    // icon gets the attack row, but hovering it opens nothing, because OnPointerEnterWeapon needs
    // a weapon.
    if (row.WeaponIcon || weapon) {
        std::string icon = unitWeaponIcon;
        // The unit's own icon comes first; the weapon's icon only fills in when that one is empty.
        if (icon.empty() && weapon && weapon->ConfigLine) icon = SpriteOrEmpty(weapon->ConfigLine->WeaponIcon);
        bool isCrit = false;
        // isCrit is filled by Calculate and not used here. A unit without offence properties shows
        // 0.
        int attack = unit->OffenceProperties ? unit->OffenceProperties->Calculate(0, true, isCrit, true, 0, 1, true) : 0;
        int times = unit->GetFirstWeaponDamageTimes();
        // An attack of 12 that hits 3 times reads "12 x3"; with a single hit it is just "12".
        std::string number = fmt::format("{0}{1}", attack, times > 1 ? fmt::format(" x{0}", times) : std::string());
        area(CreateBaseProperty(icon, unit_info::TextOf("Menu|Base_Attack"), number, "", ""),
             &UIPanelUnitInfo::OnPointerEnterWeapon);
    }
    // A range below 1 gets no row. This row has no hover text and no area handler, so hovering it
    // shows nothing.
    if (weapon && weapon->GetMaxAttackRange() >= 1)
        CreateBaseProperty(Global(&ItemConfigGlobalSetting::CardUnitAttackRangeTagIcon),
                           unit_info::TextOf("Menu|Base_Attack_Range"), fmt::format("{0}", weapon->GetMaxAttackRange()),
                           "", "");
    // The row appears for any unit that has a BattleEXP entry, even before a rank is set; the icon
    // and name are then blank.
    if (!row.BattleEXP.empty()) {
        const auto& level = unit->CurrentEXPConfig;
        // The row carries the rank's description itself, so its own hover box explains the rank.
        CreateBaseProperty(level ? SpriteOrEmpty(level->Icon) : "", unit_info::TextOf("Menu|Base_Rank"),
                           level ? unit_info::TextOf(level->Name) : "", "", unit->GetMilitaryRankDesc());
    }
    int speed = unit->UnitSpeed ? unit->UnitSpeed->GetValue() : 0;
    if (speed > 0)
        area(CreateBaseProperty(Global(&ItemConfigGlobalSetting::CardUnitSpeedTagIcon),
                                unit_info::TextOf("Menu|Base_Speed"), fmt::format("{0}", speed), "", ""),
             &UIPanelUnitInfo::OnPointerEnterSpeed);
    int view = unit->UnitViewRadius ? unit->UnitViewRadius->GetValue() : 0;
    if (view > 0)
        CreateBaseProperty(Global(&ItemConfigGlobalSetting::CardUnitViewRangeTagIcon),
                           unit_info::TextOf("Menu|Base_View_Range"), fmt::format("{0}", view), "", "");
    // The category is read in three steps, from the unit's card to the card's profession to that
    // profession's name. A unit with no card gets no row; if a later step fails, the row stays
    // with an empty value.
    std::string cardID = MyString::ToText(row.CardInfo);
    if (!cardID.empty()) {
        auto card = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(cardID);
        std::string professionID = card ? MyString::ToText(card->Profession) : "";
        auto profession = professionID.empty()
                              ? nullptr
                              : ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(professionID);
        CreateBaseProperty(Global(&ItemConfigGlobalSetting::CardCategoryTagIcon), unit_info::TextOf("Menu|Base_Category"),
                           profession ? unit_info::TextOf(profession->Name) : "", "", "");
    }
}

// Spawns a row from the pool under the property list. Returns null when no row could be made, so
// callers must not use the result unchecked.
UIItemUnitBaseProperty* UIPanelUnitInfo::CreateBaseProperty(const std::string& icon, const std::string& name,
                                                            const std::string& number, const std::string& hoveringName,
                                                            const std::string& hoveringDesc) {
    platform::Transform* t = Factory::Instance().Create(PropertyTemplate, BasePropertyContent);
    auto* item = t ? t->gameObject()->GetComponent<UIItemUnitBaseProperty>() : nullptr;
    if (item) item->Init(icon, name, number, hoveringName, hoveringDesc);
    return item;
}

void UIPanelUnitInfo::ClearBuff() {
    DestroyChildren(BuffContent);
    DestroyChildren(KeywordContent);
    DestroyChildren(AttachmentContent);
}

// Rebuilds the three lists from ShowingUnit. They are cleared before the unit is tested, so
// without a unit they are left empty.
void UIPanelUnitInfo::RefreshBuff() {
    ClearBuff();
    Unit* unit = ShowingUnit;
    if (!unit || !unit->ConfigLine) return;
    auto row = [](platform::Transform* parent) {
        platform::Transform* t = Factory::Instance().Create(BuffTemplate, parent);
        return t ? t->gameObject()->GetComponent<UIItemUnitInfoBuff>() : nullptr;
    };
    if (unit->BuffContainer) {
        const auto& buffs = unit->BuffContainer->BuffList;
        // Walks the list backwards, so the last buff in BuffList gets the top row.
        for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
            const auto& buff = *it;
            // Buffs without a set name get no row, so a buff can act on the unit and still not be
            // listed here.
            if (!buff || !buff->ConfigLine || !unit_info::IsSet(buff->ConfigLine->Name)) continue;
            if (auto* item = row(BuffContent)) item->InitWithBuff(buff->ConfigLine->ID, unit);
        }
    }
    std::string cardID = MyString::ToText(unit->ConfigLine->CardInfo);
    // Keywords come from the card named in the unit's table row, so all units of one kind list the
    // same ones. The attachments below come from the card this particular unit is bound to and can
    // differ between two units of a kind.
    if (!cardID.empty())
        if (auto card = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(cardID))
            for (const std::string& id : card->GetUnitInfoKeywordsIDs())
                if (auto* item = row(KeywordContent)) item->InitWithKeyword(id, unit);
    if (unit->BindOneCard)
        for (const std::string& id : unit->BindOneCard->Attachments)
            if (!id.empty())
                if (auto* item = row(AttachmentContent)) item->InitWithAttachment(id, unit);
}

void UIPanelUnitInfo::ClearTabs() {
    DestroyChildren(TabContent);
}

// Tabs appear only when the cell holds at least two units. A lone unit, or one that is not on a
// cell, leaves the tab row empty.
void UIPanelUnitInfo::InitTabs() {
    ClearTabs();
    Unit* shown = ShowingUnit;
    HexCell* cell = shown ? shown->Cell : nullptr;
    if (!cell) return;
    auto units = cell->AllUnits();
    if (!units || units->size() < 2) return;
    for (Unit* unit : *units) {
        platform::Transform* t = Factory::Instance().Create(TabTemplate, TabContent);
        // Exactly the shown unit's tab starts on. Init sets it without raising the toggle event,
        // so building the tabs does not call ShowWithUnit again.
        if (auto* tab = t ? t->gameObject()->GetComponent<UIItemUnitInfoTab>() : nullptr) tab->Init(unit, unit == shown);
    }
}

void UIPanelUnitInfo::ClearBindCard() {
    if (!BindCard) return;
    Factory::Instance().Destroy(BindCard->transform());
    // Cleared so that a second call, for instance on hiding after a change of unit, does not
    // destroy the same card twice.
    BindCard = nullptr;
}

// The shared DescBox is closed by OnPointerExitHP, whichever area opened it.
void UIPanelUnitInfo::OnPointerEnterHP(platform::GameObject* element) {
    unit_info::PopBoxAt(DescBox, element, "", unit_info::TextOf("Battle|HP_Detail"));
}

void UIPanelUnitInfo::OnPointerEnterWeapon(platform::GameObject* element) {
    // The weapon is looked up at each hover, so the box describes the weapon the unit has at that
    // moment.
    Weapon* weapon = ShowingUnit ? ShowingUnit->GetFirstWeapon() : nullptr;
    if (!weapon || !weapon->ConfigLine) return;
    const auto& row = *weapon->ConfigLine;
    // Both texts are required; a weapon with only a name or only a description opens no box.
    if (!unit_info::IsSet(row.Name) || !unit_info::IsSet(row.Desc)) return;
    unit_info::PopBoxAt(DescBox, element, unit_info::TextOf(row.Name), unit_info::TextOf(row.Desc));
}

void UIPanelUnitInfo::OnPointerEnterSpeed(platform::GameObject* element) {
    unit_info::PopBoxAt(DescBox, element, "", unit_info::TextOf("Battle|Speed_Detail"));
}

void UIPanelUnitInfo::OnPointerEnterRank(platform::GameObject* element) {
    if (!ShowingUnit || !ShowingUnit->ConfigLine || ShowingUnit->ConfigLine->BattleEXP.empty()) return;
    const auto& level = ShowingUnit->CurrentEXPConfig;
    unit_info::PopBoxAt(DescBox, element, level ? unit_info::TextOf(level->Name) : "",
                        ShowingUnit->GetMilitaryRankDesc());
}

// Despite its name this is the exit handler of the attack and speed rows too, which works because
// all of them open their box through DescBox.
void UIPanelUnitInfo::OnPointerExitHP() {
    unit_info::CloseBox(DescBox);
}

void UIPanelUnitInfo::OnShowViewStart() {
    UIPanelBaseCore::OnShowViewStart();
    // Every lock taken here has to be matched by the release in OnHideViewFinished, or the camera
    // would stay fixed after the panel closes.
    if (auto* camera = CameraController::Instance()) camera->CanControl(false);
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && settings->CheckUnitInfoSFX) settings->CheckUnitInfoSFX->Play(nullptr);
}

void UIPanelUnitInfo::OnHideViewFinished() {
    // Hiding the panel under the pointer may bring no exit event, so the box is closed explicitly.
    unit_info::CloseBox(DescBox);
    ClearTabs();
    ClearBindCard();
    // The unit may leave the battle while the panel is hidden. With the pointer cleared,
    // RefreshBuff, InitTabs and the weapon hover find no unit and stop.
    ShowingUnit = nullptr;
    if (auto* camera = CameraController::Instance()) camera->CanControl(true);
    UIPanelBaseCore::OnHideViewFinished();
}
