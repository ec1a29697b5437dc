/*
 * Builds the editor's screen out of widgets in code and hands each component the widgets it works
 * with. Build registers the pool templates, lays out tool bar, tab list, object tree, key-value
 * list and change-value panel under an inactive canvas, then activates it and adds the undo and
 * redo buttons. The helpers above it fix the look and the layout rules; the functions that take a
 * GameObject fill pool templates, while tree rows are made on demand through the tree's
 * CreateContainer. Components must have their fields before the canvas wakes, and the order in
 * which siblings are created decides what is drawn on top.
 */
#include "tools/InGameEditorScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/treeview/TreeView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectMask2D.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "tools/InGameEditorBlocks.h"
#include "tools/InGameEditorCanvas.h"
#include "tools/InGameEditorChangeValuePanel.h"
#include "tools/InGameEditorItemEditorChangeValue.h"
#include "tools/InGameEditorItemEditorConfigTab.h"
#include "tools/InGameEditorItemKeyValueLine.h"
#include "tools/InGameEditorKeyValueContent.h"
#include "tools/InGameEditorObjectTreeView.h"
#include "tools/InGameEditorSearchObject.h"
#include "tools/InGameEditorSearchTab.h"
#include "tools/InGameEditorTabContent.h"
#include "tools/InGameEditorToolContent.h"
#include "tools/InGameEditorTreeViewObjectItem.h"
#include "tools/InGameEditorWorkFlowManager.h"

using namespace platform;

namespace {
// kText is nearly white and reads on kPanel and kRow. kButton is light, so a caption on it has to
// be dark, as in BuildToolButton, or the button is repainted dark, as in the header of
// BuildChangeValueItem.
const Color kPanel{0.11f, 0.12f, 0.15f, 1};
const Color kRow{0.16f, 0.18f, 0.22f, 1};
const Color kText{0.92f, 0.92f, 0.92f, 1};
const Color kButton{0.78f, 0.82f, 0.88f, 1};

// Offsets are measured from the anchors with y pointing up: offsetMin moves the lower left corner,
// offsetMax the upper right one, so a negative offsetMax is an inset. Anchors {0, 1} and {1, 1}
// with offsets {6, -40} and {-6, -6} give a strip along the parent's top, 6 in from the sides and
// 34 high. The pivot is set before the offsets because position and size are worked out against
// it.
void Place(RectTransform* r, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot({0.5f, 0.5f});
    r->SetOffsetMin(offsetMin);
    r->SetOffsetMax(offsetMax);
}

// Pins a widget by its upper left corner. An anchored position then counts right and, with
// negative y, down: {6, -7} is 6 in and 7 below the parent's top. The size is left alone.
void TopLeft(RectTransform* r) {
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0, 1});
}

// Height and Width share one LayoutElement through GetOrAddComponent, so calling both on a widget
// sets two values on the same element. The layout groups here control their children's size and
// read these preferred values, not the size the widget was created with.
void Height(Component* c, float h) {
    c->gameObject()->GetOrAddComponent<LayoutElement>()->SetPreferredHeight(h);
}
void Width(Component* c, float w) {
    c->gameObject()->GetOrAddComponent<LayoutElement>()->SetPreferredWidth(w);
}

// One line of light text, cut with an ellipsis when it is too long. It takes no raycasts, so a
// click on the text reaches the row or toggle behind it. Callers that need several lines switch
// wrapping on and change the overflow afterwards.
Label* TextLabel(const std::string& name, Transform* parent, const std::string& text, float size, Vector2 box) {
    Label* l = UIFactory::CreateLabel(name, parent, text, size, box);
    l->SetColor(kText);
    l->SetRaycastTarget(false);
    l->SetAlignment(TextAlignment::Left);
    l->SetOverflow(TextOverflow::Ellipsis);
    l->SetWrapping(false);
    return l;
}

// The toolkit's placeholder grey is too faint on the white field.
InputField* Readable(InputField* f) {
    if (auto* ph = f->placeholder()) ph->SetColor({0.38f, 0.38f, 0.4f, 1});
    return f;
}

// Children get the full width but keep their preferred height, so a fixed row in a column needs a
// Height call.
VerticalLayoutGroup* Column(GameObject* go, float spacing, RectOffset padding = {}) {
    auto* v = go->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(spacing);
    v->SetPadding(padding);
    v->SetChildControlWidth(true);
    v->SetChildControlHeight(true);
    v->SetChildForceExpandWidth(true);
    v->SetChildForceExpandHeight(false);
    return v;
}

// The counterpart of Column: children are stretched to the row's height and keep their preferred
// width, so a widget placed in a row needs a Width call.
HorizontalLayoutGroup* Row(GameObject* go, float spacing) {
    auto* h = go->AddComponent<HorizontalLayoutGroup>();
    h->SetSpacing(spacing);
    h->SetChildControlWidth(true);
    h->SetChildControlHeight(true);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(true);
    return h;
}

// The size is given twice, to the factory and as preferred size, because the row that holds the
// field overrides the first.
InputField* Input(const std::string& name, Transform* parent, const std::string& placeholder, float width) {
    InputField* f = Readable(UIFactory::CreateInputField(name, parent, placeholder, {width, 32}));
    Width(f, width);
    Height(f, 32);
    return f;
}

Toggle* Check(const std::string& name, Transform* parent, const std::string& text, float width) {
    Toggle* t = UIFactory::CreateToggle(name, parent, text, {width, 32});
    if (auto* label = t->gameObject()->GetComponentInChildren<Label>(true)) label->SetColor(kText);
    Width(t, width);
    Height(t, 32);
    return t;
}

// Rich text is switched on so that a caption may carry markup, such as a letter in its own colour.
Button* SmallButton(const std::string& name, Transform* parent, const std::string& text, float width) {
    Button* b = UIFactory::CreateButton(name, parent, text, {width, 30});
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->SetColor(kButton);
    if (auto* label = b->gameObject()->GetComponentInChildren<Label>(true)) label->SetRichText(true);
    Width(b, width);
    Height(b, 30);
    return b;
}

// A block row under the item's block holder.
template <class TBlock>
TBlock* Block(const std::string& name, Transform* holder) {
    // The row is 34 high and stretches what is put into it. The block component comes back with
    // its fields still unset; the caller creates the widgets under it and assigns them.
    RectTransform* r = UIFactory::CreateObject(name, holder);
    Row(r->gameObject(), 6);
    Height(r, 34);
    return r->gameObject()->AddComponent<TBlock>();
}

// Fills the template of one value editor: a header, the block rows, a notice and a holder for
// nested elements, from top to bottom. All seven kinds of block are built into each item and none
// is hidden here, so a new kind needs its row added below.
void BuildChangeValueItem(GameObject& go) {
    RectTransform::GetOrAdd(&go);
    auto* bg = go.AddComponent<Image>();
    bg->SetColor({0.2f, 0.22f, 0.27f, 1});
    Column(&go, 4, {6, 6, 4, 4});
    RectTransform* header = UIFactory::CreateObject("Header", go.transform());
    Row(header->gameObject(), 6);
    Height(header, 30);
    // With its buttons the header needs 260 + 4 * 44 + 4 * 6 = 460 of width.
    Label* typeName = TextLabel("ElementFieldName", header->transform(), "", 18, {260, 30});
    Width(typeName, 260);
    Button* sw = SmallButton("BtnSwitch", header->transform(), "V|", 44);
    Button* ce = SmallButton("BtnCE", header->transform(), "C", 44);
    Button* remove = SmallButton("BtnRemove", header->transform(), "-", 44);
    Button* add = SmallButton("BtnAdd", header->transform(), "+", 44);
    // Dark buttons: the fold button's gold letter must stand out.
    for (Button* b : {sw, ce, remove, add}) {
        if (auto* img = b->gameObject()->GetComponent<Image>()) img->SetColor({0.08f, 0.09f, 0.12f, 1});
        if (auto* label = b->gameObject()->GetComponentInChildren<Label>(true)) label->SetColor(kText);
    }
    RectTransform* blocks = UIFactory::CreateObject("BlockContent", go.transform());
    Column(blocks->gameObject(), 2);

    auto* boolBlock = Block<InGameEditorBlockBool>("BlockBool", blocks->transform());
    boolBlock->Toggle = Check("Toggle", boolBlock->transform(), "True", 120);
    auto* ternary = Block<InGameEditorBlockTernaryBool>("BlockTernaryBool", blocks->transform());
    auto* group = ternary->gameObject()->AddComponent<ToggleGroup>();
    // Allows a state in which none of the three toggles is checked.
    group->SetAllowSwitchOff(true);
    ternary->True = Check("True", ternary->transform(), "True", 100);
    ternary->False = Check("False", ternary->transform(), "False", 100);
    ternary->Unset = Check("Unset", ternary->transform(), "Unset", 100);
    // Sharing a group makes the three exclude one another; without it True and False could be
    // checked together.
    for (auto* t : {ternary->True.Get(), ternary->False.Get(), ternary->Unset.Get()}) t->SetGroup(group);
    auto* ts = Block<InGameEditorBlockTranslatedString>("BlockTranslatedString", blocks->transform());
    ts->Category = Input("Category", ts->transform(), "Category", 200);
    ts->Key = Input("Key", ts->transform(), "Key", 260);
    auto* vec = Block<InGameEditorBlockVector>("BlockVector", blocks->transform());
    vec->X = Input("X", vec->transform(), "X", 90);
    vec->Y = Input("Y", vec->transform(), "Y", 90);
    vec->Z = Input("Z", vec->transform(), "Z", 90);
    vec->W = Input("W", vec->transform(), "W", 90);
    // The widest block: 220 + 70 + 4 * 56 + 32 for its widgets and 6 * 6 for the gaps make 582.
    auto* img = Block<InGameEditorBlockImagePath>("BlockImagePath", blocks->transform());
    img->Path = Input("Path", img->transform(), "Path", 220);
    img->Fix = Check("Fix", img->transform(), "Fix", 70);
    img->X = Input("X", img->transform(), "X", 56);
    img->Y = Input("Y", img->transform(), "Y", 56);
    img->Z = Input("Z", img->transform(), "Z", 56);
    img->W = Input("W", img->transform(), "W", 56);
    Image* preview = UIFactory::CreateImage("Preview", img->transform(), {32, 32});
    Width(preview, 32);
    // A picture that isn't square is fitted into the 32 by 32 box instead of being distorted.
    preview->SetPreserveAspect(true);
    img->Preview = preview;
    auto* normal = Block<InGameEditorBlockNormal>("BlockNormal", blocks->transform());
    normal->Value = Input("Value", normal->transform(), "Value", 240);
    normal->Field = Input("Field", normal->transform(), "Field", 110);
    normal->Operator = Input("Operator", normal->transform(), "Operator", 110);
    auto* sfx = Block<InGameEditorBlockSFXPlayer>("BlockSFXPlayer", blocks->transform());
    sfx->Id = Input("Id", sfx->transform(), "Sound id", 220);
    sfx->Method = Input("Method", sfx->transform(), "Method", 140);
    sfx->BtnPlay = SmallButton("BtnPlay", sfx->transform(), "Play", 60);

    Label* notice = TextLabel("Notice", go.transform(), "", 16, {500, 24});
    notice->SetColor({1.0f, 0.75f, 0.3f, 1});
    Height(notice, 24);
    RectTransform* elements = UIFactory::CreateObject("ElementContent", go.transform());
    // The padding of 24 indents the nested elements against this item's own header.
    Column(elements->gameObject(), 4, {24, 0, 0, 0});

    // The fields are assigned after AddComponent returns, so code that runs inside that call can't
    // rely on them yet. The same holds for the other templates.
    auto* item = go.AddComponent<InGameEditorItemEditorChangeValue>();
    item->ElementFieldName = typeName;
    item->BlockContent = blocks->transform();
    item->BtnSwitch = sw;
    item->BtnCE = ce;
    item->BtnRemove = remove;
    item->BtnAdd = add;
    item->ElementContent = elements->transform();
    item->Notice = notice;
}

// The background is both the toggle's graphic and the surface that takes the click, as the label
// lets raycasts through.
void BuildTab(GameObject& go) {
    RectTransform* r = RectTransform::GetOrAdd(&go);
    r->SetSizeDelta({220, 34});
    auto* bg = go.AddComponent<Image>();
    auto* toggle = go.AddComponent<Toggle>();
    toggle->SetTargetGraphic(bg);
    Height(bg, 34);
    Label* label = TextLabel("Label", go.transform(), "", 20, {200, 30});
    // Stretching comes first and the left inset of 10 after it, since stretching sets the offsets
    // itself.
    label->rectTransform()->StretchToParent();
    label->rectTransform()->SetOffsetMin({10, 0});
    auto* tab = go.AddComponent<InGameEditorItemEditorConfigTab>();
    tab->Label = label;
    tab->Toggle = toggle;
    tab->Background = bg;
    // The colour comes from the tab component, so it can't be set before that exists.
    bg->SetColor(tab->NormalColor);
}

// The caption is made without TextLabel because it has to be black and centred on the light
// button. It needs its raycasts switched off by hand, or it would lie between the pointer and the
// button.
void BuildToolButton(GameObject& go) {
    RectTransform* r = RectTransform::GetOrAdd(&go);
    r->SetSizeDelta({110, 34});
    auto* img = go.AddComponent<Image>();
    img->SetColor(kButton);
    auto* button = go.AddComponent<Button>();
    button->SetTargetGraphic(img);
    Width(img, 110);
    Label* caption = UIFactory::CreateLabel("Text", go.transform(), "", 20, {110, 34});
    caption->rectTransform()->StretchToParent();
    caption->SetAlignment(TextAlignment::Center);
    caption->SetColor(Color::black());
    caption->SetRaycastTarget(false);
    auto* tool = go.AddComponent<InGameEditorItemEditorToolButton>();
    tool->Icon = img;
    tool->Button = button;
    tool->Caption = caption;
}

// Key and value meet at 38 percent of the width, whatever the line is stretched to. At a width of
// 900 the split lies at 342: the key text runs from 10 to 336, the value text from 348 to 892.
// Changing the split means changing the anchors of KeyText, ValueIcon and ValueText together.
void BuildKeyValueLine(GameObject& go) {
    RectTransform* r = RectTransform::GetOrAdd(&go);
    r->SetSizeDelta({900, 30});
    auto* bg = go.AddComponent<Image>();
    bg->SetColor(kRow);
    auto* toggle = go.AddComponent<Toggle>();
    toggle->SetTargetGraphic(bg);
    Height(bg, 30);
    Image* keyIcon = UIFactory::CreateImage("KeyIcon", go.transform(), {16, 16}, kButton);
    TopLeft(keyIcon->rectTransform());
    keyIcon->rectTransform()->SetAnchoredPosition({6, -7});
    Label* key = TextLabel("KeyText", go.transform(), "", 18, {300, 30});
    Place(key->rectTransform(), {0, 0}, {0.38f, 1}, {10, 0}, {-6, 0});
    Image* valueIcon = UIFactory::CreateImage("ValueIcon", go.transform(), {16, 16}, kButton);
    valueIcon->rectTransform()->SetAnchors({0.38f, 1}, {0.38f, 1});
    valueIcon->rectTransform()->SetPivot({0, 1});
    // 7 above, 16 of icon and 7 below fill the line's height of 30.
    valueIcon->rectTransform()->SetAnchoredPosition({6, -7});
    Label* value = TextLabel("ValueText", go.transform(), "", 18, {500, 30});
    Place(value->rectTransform(), {0.38f, 0}, {1, 1}, {6, 0}, {-8, 0});
    auto* line = go.AddComponent<InGameEditorItemKeyValueLine>();
    line->KeyIcon = keyIcon;
    line->ValueIcon = valueIcon;
    line->KeyText = key;
    line->ValueText = value;
    line->Toggle = toggle;
}

// Makes one row for the tree, which calls it through CreateContainer. From the left come the
// expander from 2 to 24, the icon from 28 to 42 and the label from 48 to the right edge less 4.
InGameEditorTreeViewObjectItem* BuildTreeRow(Transform* parent) {
    RectTransform* r = UIFactory::CreateObject("TreeItem", parent);
    TopLeft(r);
    r->SetSizeDelta({300, 26});
    GameObject* go = r->gameObject();
    // The row stays inactive while it is put together, so the item wakes with its label, icon,
    // hover image and expander in place.
    go->SetActive(false);
    auto* hover = go->AddComponent<Image>();
    Toggle* expander = UIFactory::CreateToggle("Expander", r->transform(), "", {22, 22});
    TopLeft(RectTransform::Of(expander->gameObject()));
    RectTransform::Of(expander->gameObject())->SetAnchoredPosition({2, -2});
    Image* icon = UIFactory::CreateImage("Icon", r->transform(), {14, 14});
    TopLeft(icon->rectTransform());
    icon->rectTransform()->SetAnchoredPosition({28, -6});
    icon->SetRaycastTarget(false);
    Label* label = TextLabel("Label", r->transform(), "", 18, {250, 26});
    Place(label->rectTransform(), {0, 0}, {1, 1}, {48, 0}, {-4, 0});
    label->SetRichText(true);
    auto* item = go->AddComponent<InGameEditorTreeViewObjectItem>();
    item->Label = label;
    item->Icon = icon;
    item->Hover = hover;
    item->Expander = expander;
    hover->SetColor(item->NormalColor);
    go->SetActive(true);
    return item;
}

// A coloured panel spanning a share of its parent. Place overrides the size of 100 by 100 given to
// the factory. The transform is returned so that the caller can put children under it.
RectTransform* Area(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 offsetMin, Vector2 offsetMax, Color color) {
    Image* bg = UIFactory::CreateImage(name, parent, {100, 100}, color);
    Place(bg->rectTransform(), anchorMin, anchorMax, offsetMin, offsetMax);
    return bg->rectTransform();
}

// Takes up the top 40 of its parent, margin included, so whatever goes below has to start further
// down; the tab list starts at 46.
InputField* SearchInput(const std::string& name, Transform* parent, const std::string& placeholder) {
    InputField* f = Readable(UIFactory::CreateInputField(name, parent, placeholder, {200, 34}));
    Place(RectTransform::Of(f->gameObject()), {0, 1}, {1, 1}, {6, -40}, {-6, -6});
    return f;
}

// A scroll list filling the area below its top inset, its content a column sized to its rows.
RectTransform* ScrollList(const std::string& name, Transform* parent, float topInset, float spacing) {
    // Returns the content that rows are added to, not the scroll view itself. To move the view, go
    // up two parents from the content, as Build does for the change-value panel.
    ScrollRect* scroll = UIFactory::CreateScrollView(name, parent, {200, 200});
    Place(RectTransform::Of(scroll->gameObject()), {0, 0}, {1, 1}, {6, 6}, {-6, -topInset});
    if (auto* img = scroll->gameObject()->GetComponent<Image>()) img->SetColor(kPanel);
    RectTransform* content = scroll->content();
    Column(content->gameObject(), spacing);
    // The content grows with the preferred heights of its rows, which gives the scroll view its
    // range. A row without a preferred height would add nothing to it.
    auto* fit = content->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    return content;
}
}  // namespace

// The first name stands for all four: once it is registered the rest is skipped, so the four have
// to be registered together. The names are pool keys and not always the component's class:
// ItemEditorToolItem carries an InGameEditorItemEditorToolButton and
// InGameEditorItemEditorKeyValueLine an InGameEditorItemKeyValueLine.
void InGameEditorScene::RegisterTemplates() {
    auto& pools = PoolManager::Get();
    if (pools.HasTemplate("InGameEditorItemEditorConfigTab")) return;
    pools.RegisterTemplate(std::string("InGameEditorItemEditorConfigTab"), PoolFiller(BuildTab));
    pools.RegisterTemplate(std::string("ItemEditorToolItem"), PoolFiller(BuildToolButton));
    pools.RegisterTemplate(std::string("InGameEditorItemEditorKeyValueLine"), PoolFiller(BuildKeyValueLine));
    pools.RegisterTemplate(std::string("InGameEditorItemEditorChangeValue"), PoolFiller(BuildChangeValueItem));
}

// Templates are registered before the canvas exists, so a component that draws from the pool when
// it wakes finds them. The returned canvas is already active.
Canvas* InGameEditorScene::Build() {
    RegisterTemplates();
    UIFactory::EnsureEventSystem();
    Canvas* canvas = UIFactory::CreateCanvas("EditorCanvas");
    GameObject* root = canvas->gameObject();
    // Holds back the components' Awake until their fields are set. A search field, for one, hooks
    // its input in Awake and does nothing if Input is still empty, so it would stay silent for
    // good.
    root->SetActive(false);
    root->AddComponent<InGameEditorCanvas>();
    Transform* rt = root->transform();
    // Created first so that it is drawn behind its siblings.
    Image* back = UIFactory::CreateImage("Background", rt, {1920, 1080}, {0.07f, 0.08f, 0.1f, 1});
    back->rectTransform()->StretchToParent();

    // Tool bar along the top.
    RectTransform* bar = Area("ToolContent", rt, {0, 1}, {1, 1}, {8, -46}, {-8, -6}, kPanel);
    RectTransform* barContent = UIFactory::CreateObject("Content", bar->transform());
    barContent->StretchToParent();
    // The bar is 40 high; 3 off at the top and bottom leave 34, the height of a tool button.
    barContent->SetOffsetMin({4, 3});
    barContent->SetOffsetMax({-4, -3});
    Row(barContent->gameObject(), 8)->SetChildForceExpandHeight(true);
    auto* tools = bar->gameObject()->AddComponent<InGameEditorToolContent>();
    tools->Content = barContent->transform();

    // Tabs.
    RectTransform* tabs = Area("TabContent", rt, {0, 0}, {0.18f, 1}, {8, 8}, {-4, -52}, kPanel);
    InputField* tabSearch = SearchInput("SearchTab", tabs->transform(), "Search tables");
    auto* searchTab = tabSearch->gameObject()->AddComponent<InGameEditorSearchTab>();
    searchTab->Input = tabSearch;
    RectTransform* tabList = ScrollList("Tabs", tabs->transform(), 46, 2);
    // Lets the list stand with no tab selected.
    tabList->gameObject()->AddComponent<ToggleGroup>()->SetAllowSwitchOff(true);
    tabList->gameObject()->AddComponent<InGameEditorTabContent>();

    // Object tree.
    RectTransform* treeArea = Area("ObjectTreeView", rt, {0.18f, 0}, {0.45f, 1}, {4, 8}, {-4, -52}, kPanel);
    InputField* objSearch = SearchInput("SearchObject", treeArea->transform(), "Search rows");
    auto* searchObj = objSearch->gameObject()->AddComponent<InGameEditorSearchObject>();
    searchObj->Input = objSearch;
    RectTransform* buttons = UIFactory::CreateObject("Buttons", treeArea->transform());
    // The area is stacked by fixed offsets: search field down to 40, buttons from 44 to 76, tree
    // from 82. Changing one height means moving those below it.
    Place(buttons, {0, 1}, {1, 1}, {6, -76}, {-6, -44});
    Row(buttons->gameObject(), 6);
    Button* expandAll = SmallButton("BtnExpandAll", buttons->transform(), "Expand all", 130);
    Button* collapseAll = SmallButton("BtnCollapseAll", buttons->transform(), "Collapse all", 130);
    // The tree gets a plain clipped image instead of a ScrollList, because TreeView makes its rows
    // through CreateContainer and they are not laid out by a column. Without the mask, rows would
    // show outside the area.
    Image* viewport = UIFactory::CreateImage("Tree", treeArea->transform(), {100, 100}, kPanel);
    Place(viewport->rectTransform(), {0, 0}, {1, 1}, {6, 6}, {-6, -82});
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* tree = viewport->gameObject()->AddComponent<TreeView>();
    // Rows are 26 high, so a step of 28 leaves a gap of 2.
    tree->RowHeight = 28;
    tree->CreateContainer = [](Transform* parent) { return BuildTreeRow(parent); };
    auto* treeView = treeArea->gameObject()->AddComponent<InGameEditorObjectTreeView>();
    // The view's handles are weak: it refers to these widgets without keeping them alive.
    treeView->TreeView = tree;
    treeView->SearchObject = searchObj;
    treeView->BtnExpandAll = expandAll;
    treeView->BtnCollapseAll = collapseAll;

    // Key-value lines.
    RectTransform* kvArea = Area("KeyValueContent", rt, {0.45f, 0}, {1, 1}, {4, 8}, {-8, -52}, kPanel);
    RectTransform* kvList = ScrollList("Lines", kvArea->transform(), 6, 2);
    auto* kv = kvArea->gameObject()->AddComponent<InGameEditorKeyValueContent>();
    kv->Content = kvList->transform();
    kv->TG = kvList->gameObject()->AddComponent<ToggleGroup>();
    // Lets the list stand with no line selected.
    kv->TG.Get()->SetAllowSwitchOff(true);
    // The notice is a child of the same content as the lines, so code that clears Content by its
    // children has to spare it. It starts inactive, as its preferred height of 600 would otherwise
    // push the lines down.
    Label* kvNotice = TextLabel("Notice", kvList->transform(), "", 18, {900, 400});
    kvNotice->SetOverflow(TextOverflow::Truncate);
    kvNotice->SetWrapping(true);
    kvNotice->SetAlignment(TextAlignment::TopLeft);
    kvNotice->SetColor({1.0f, 0.75f, 0.3f, 1});
    Height(kvNotice, 600);
    kvNotice->gameObject()->SetActive(false);
    kv->Notice = kvNotice;

    // Change-value panel above everything.
    RectTransform* changeRoot = UIFactory::CreateObject("ChangeValuePanel", rt);
    changeRoot->StretchToParent();
    Image* mask = UIFactory::CreateImage("Mask", changeRoot->transform(), {1920, 1080}, {0, 0, 0, 0.6f});
    mask->rectTransform()->StretchToParent();
    // The mask covers the screen and takes the clicks beside the panel. Panel is its sibling and
    // not its child, so a click on the panel doesn't travel up to this button.
    auto* maskButton = mask->gameObject()->AddComponent<Button>();
    // Keeps the mask from changing colour under the pointer.
    maskButton->SetTransition(Selectable::Transition::None);
    RectTransform* panel = Area("Panel", changeRoot->transform(), {0.15f, 0.1f}, {0.85f, 0.9f}, {0, 0}, {0, 0},
                                {0.14f, 0.15f, 0.19f, 1});
    Label* comment = TextLabel("Comment", panel->transform(), "", 20, {800, 60});
    comment->SetWrapping(true);
    comment->SetOverflow(TextOverflow::Truncate);
    comment->SetAlignment(TextAlignment::TopLeft);
    Place(comment->rectTransform(), {0, 1}, {1, 1}, {16, -76}, {-16, -12});
    RectTransform* panelContent = ScrollList("Values", panel->transform(), 84, 4);
    // Raises the lower edge of the list from 6 to 56, clear of the close button, whose top is at
    // 44.
    RectTransform::Of(panelContent->transform()->parent()->parent())->SetOffsetMin({6, 56});
    Button* close = SmallButton("BtnClose", panel->transform(), "Close", 120);
    // Both anchors are the lower right corner, so the offsets alone give the size: 120 wide and 32
    // high.
    Place(RectTransform::Of(close->gameObject()), {1, 0}, {1, 0}, {-136, 12}, {-16, 44});
    auto* change = changeRoot->gameObject()->AddComponent<InGameEditorChangeValuePanel>();
    change->Mask = mask;
    change->Comment = comment;
    change->BtnClose = close;
    change->Content = panelContent->transform();
    change->Panel = panel->gameObject();
    maskButton->onClick.AddListener([change] { change->OnClickBtnClose(); });

    // From here on the components are awake, so fields they read in Awake must be assigned above
    // this line.
    root->SetActive(true);

    // Undo and redo: the lines and the tree's colours follow the edit list's cursor.
    auto follow = [kv, treeView] {
        kv->RereadLines();
        treeView->RefreshDirty();
    };
    // The step in the edit list comes before follow; the other way round the lines and colours
    // would show the state before the click. The button is named only if AddButton returns one.
    if (auto* undo = tools->AddButton("Undo", [follow] {
            InGameEditorWorkFlowManager::Instance().Undo();
            follow();
        }))
        undo->gameObject()->SetName("BtnUndo");
    if (auto* redo = tools->AddButton("Redo", [follow] {
            InGameEditorWorkFlowManager::Instance().Redo();
            follow();
        }))
        redo->gameObject()->SetName("BtnRedo");
    return canvas;
}
