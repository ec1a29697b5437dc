/*
 * Assembles two hidden full-screen menus from widgets created in code. Both builders follow the
 * same path: create and hide the root, let Box add the dimmed backdrop, title and button grid,
 * attach the menu component, then fill its button fields through GridButton. The caller gets the
 * component and decides when to show it. What the buttons do is left to the components.
 */
#include "tools/GMScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "tools/PanelGM.h"
#include "tools/UISavesLevelMenu.h"

using namespace platform;

namespace {
// A centred box on a dimmed full-screen overlay, with a title and a grid for buttons.
RectTransform* Box(GameObject* overlay, const std::string& title, Vector2 size, int columns) {
    RectTransform* r = RectTransform::GetOrAdd(overlay);
    r->StretchToParent();
    auto* dim = overlay->AddComponent<Image>();
    dim->SetColor({0, 0, 0, 0.65f});
    Image* box = UIFactory::CreateImage("Box", overlay->transform(), size, {0.13f, 0.15f, 0.2f, 1});
    Label* caption = UIFactory::CreateLabel("Title", box->transform(), title, 26, {size.x - 40, 40});
    // The title is stretched across the box with 20 units free on each side and lies 12 to 52
    // below the top edge. The grid's top inset of 64 therefore leaves 12 units under it.
    caption->rectTransform()->SetAnchors({0, 1}, {1, 1});
    caption->rectTransform()->SetPivot({0.5f, 1});
    caption->rectTransform()->SetOffsetMin({20, -52});
    caption->rectTransform()->SetOffsetMax({-20, -12});
    caption->SetColor({0.95f, 0.95f, 0.95f, 1});
    RectTransform* grid = UIFactory::CreateObject("Buttons", box->transform());
    grid->StretchToParent();
    grid->SetOffsetMin({20, 20});
    grid->SetOffsetMax({-20, -64});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // The cell width is what remains after the two side insets of 20 and the gaps of 10, shared
    // among the columns. The GM box gives (900 - 40 - 30) / 4 = 207.5, the preset box (560 - 40 -
    // 10) / 2 = 255. The height is not fitted: twenty buttons in four columns need 5 * 44 + 4 * 10
    // = 260 of the 276 available, so another row would not fit without a taller box.
    layout->SetCellSize({(size.x - 40 - (columns - 1) * 10.0f) / columns, 44});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(columns);
    return grid;
}

Button* GridButton(const std::string& name, Transform* grid, const std::string& text) {
    // The size here is only a starting value, because the grid layout gives its children its own
    // cell size.
    Button* b = UIFactory::CreateButton(name, grid, text, {200, 44});
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->SetColor({0.8f, 0.84f, 0.9f, 1});
    // The search includes inactive objects, since the overlay is already hidden while its buttons
    // are being made.
    if (auto* label = b->gameObject()->GetComponentInChildren<Label>(true)) label->SetFontSize(20);
    return b;
}
}  // namespace

PanelGM* GMScreens::BuildPanelGM(Transform* parent) {
    RectTransform* root = UIFactory::CreateObject("PanelGM", parent);
    GameObject* go = root->gameObject();
    // Hidden before the component is added, so that it does not wake while its button fields are
    // still empty.
    go->SetActive(false);
    RectTransform* grid = Box(go, "GM", {900, 360}, 4);
    auto* panel = go->AddComponent<PanelGM>();
    std::pair<Weak<Button>*, const char*> buttons[] = {
        {&panel->Btn30, "30%"},           {&panel->Btn70, "70%"},
        {&panel->Btn100, "100%"},         {&panel->BtnStrangelet, "Strangelets"},
        {&panel->BtnClearChapters, "Clear chapters"}, {&panel->BtnClearDiff, "Clear difficulties"},
        {&panel->BtnAllItems, "All items"}, {&panel->BtnSeeAllCards, "See all cards"},
        {&panel->BtnLevelUpWeapon, "Level up items"}, {&panel->BtnMoney, "Money"},
        {&panel->BtnExpose, "Expose map"}, {&panel->BtnExplore, "Explore map"},
        {&panel->BtnAllTech, "All techs"}, {&panel->BtnAllAwake, "All awakenings"},
        {&panel->BtnAllAttachment, "All attachments"}, {&panel->BtnWin, "Win"},
        {&panel->BtnLose, "Lose"},        {&panel->BtnBlackSheep, "Reveal battlefield"},
        {&panel->BtnDelete, "Delete and quit"}, {&panel->BtnClose, "Close"},
    };
    // Object names, matched to the buttons above by index: entry 3 gives the Strangelets button
    // the name BtnStrangelet. A new button needs an entry at the same position in both arrays,
    // because the loop counts the first and indexes the second with it.
    static const char* const names[] = {"Btn30", "Btn70", "Btn100", "BtnStrangelet", "BtnClearChapters",
                                        "BtnClearDiff", "BtnAllItems", "BtnSeeAllCards", "BtnLevelUpWeapon",
                                        "BtnMoney", "BtnExpose", "BtnExplore", "BtnAllTech", "BtnAllAwake",
                                        "BtnAllAttachment", "BtnWin", "BtnLose", "BtnBlackSheep", "BtnDelete",
                                        "BtnClose"};
    for (size_t i = 0; i < std::size(buttons); ++i) *buttons[i].first = GridButton(names[i], grid->transform(), buttons[i].second);
    // The buttons exist now: the component binds them when the overlay first shows.
    return panel;
}

UISavesLevelMenu* GMScreens::BuildSavesLevelMenu(Transform* parent) {
    RectTransform* root = UIFactory::CreateObject("UISavesLevelMenu", parent);
    GameObject* go = root->gameObject();
    go->SetActive(false);
    // A sub-menu of the main menu, read by players: its texts are translated, unlike the GM overlay's.
    auto text = [](const char* key) { return TranslatedString::Get(key)->ToString(); };
    RectTransform* grid = Box(go, text("Menu|Content_Presets"), {560, 260}, 2);
    // Added while the root is hidden, as in BuildPanelGM, and before the five fields are filled.
    auto* menu = go->AddComponent<UISavesLevelMenu>();
    menu->Btn0 = GridButton("Btn0", grid->transform(), text("Menu|Preset_Start_Over"));
    menu->Btn30 = GridButton("Btn30", grid->transform(), "30%");
    menu->Btn70 = GridButton("Btn70", grid->transform(), "70%");
    menu->Btn100 = GridButton("Btn100", grid->transform(), "100%");
    menu->BtnClose = GridButton("BtnClose", grid->transform(), text("Menu|Close_Panel"));
    return menu;
}
