/*
 * Builds one row of a branching chart: either a trunk with a title, or a branch with a year and a
 * chain of items running out to one side. One template holds both forms, and Init shows the one
 * that is needed. For a branch the side is set first, because CreateItems reads it to order the
 * links and items, and GetAllItems reads it again to undo that order. The items are rebuilt on
 * each Init, while the rest of the row is reused.
 */
#include "rewards/UIItemRelicBranch.h"

#include <algorithm>

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/CodexLooks.h"
#include "rewards/UIItemItem.h"

namespace {
constexpr float kHalf = UIItemRelicBranch::Width / 2;
constexpr float kLineWidth = 4;

void BuildBranch(platform::GameObject& go) {
    using platform::RectTransform;
    RectTransform::GetOrAdd(&go)->SetSizeDelta({UIItemRelicBranch::Width, UIItemRelicBranch::Height});
    auto* row = go.AddComponent<UIItemRelicBranch>();
    // Drawn first, so the age's branches below lie over it.
    row->Background = codex_looks::Picture("Background", go.transform(), {UIItemRelicBranch::Width, UIItemRelicBranch::Height},
                                           {0, 0}, codex_looks::kEntry);
    auto* bgRect = row->Background->rectTransform();
    // Hung from the row's top edge by its own top edge, so Init can place it by its top and let
    // the height run downwards.
    bgRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    bgRect->SetPivot({0.5f, 1});
    const float h = UIItemRelicBranch::Height;
    // Both lines sit on the row's centre; SetLeftRight shows one of them, depending on the side.
    row->LeftMainLine = codex_looks::Picture("LeftMainLine", go.transform(), {kLineWidth, h}, {0, 0}, codex_looks::kLine);
    row->RightMainLine = codex_looks::Picture("RightMainLine", go.transform(), {kLineWidth, h}, {0, 0}, codex_looks::kLine);

    auto* trunk = platform::UIFactory::CreateObject("TrunkArea", go.transform());
    trunk->SetSizeDelta({UIItemRelicBranch::Width, h});
    row->TrunkArea = trunk;
    // Each stub is 12 high and ends flush with the row's edge, so its centre lies 6 inside it. The
    // title is 24 shorter than the row and fits between the two.
    row->TopLine = codex_looks::Picture("TopLine", trunk->transform(), {kLineWidth, 12}, {0, h / 2 - 6}, codex_looks::kLine);
    row->BottomLine = codex_looks::Picture("BottomLine", trunk->transform(), {kLineWidth, 12}, {0, -h / 2 + 6}, codex_looks::kLine);
    row->Title = codex_looks::Text("Title", trunk->transform(), 22, {UIItemRelicBranch::Width - 40, h - 24}, {0, 0},
                                   platform::TextAlignment::Center);
    row->Title->SetWrapping(true);

    auto* branch = platform::UIFactory::CreateObject("BranchArea", go.transform());
    branch->SetSizeDelta({kHalf - 12, h});
    row->BranchArea = branch;
    row->Year = codex_looks::Text("Year", branch->transform(), 20, {150, 40}, {0, 0}, platform::TextAlignment::Center, codex_looks::kDim);
    auto* content = platform::UIFactory::CreateObject("Content", branch->transform());
    content->StretchToParent();
    auto* layout = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    // Entries are scaled in CreateItems, so the layout has to count their scaled size; otherwise
    // it would reserve room for the unscaled one.
    layout->SetChildScaleWidth(true);
    layout->SetChildScaleHeight(true);
    row->Content = content;
}

void BuildLink(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({16, kLineWidth});
    auto* line = go.AddComponent<platform::Image>();
    line->SetColor(codex_looks::kLine);
    // The dash is decoration and must not catch pointer events.
    line->SetRaycastTarget(false);
}
}  // namespace

void UIItemRelicBranch::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    // The two names are checked separately, so one template being present doesn't keep the other
    // from being registered.
    if (!pools.HasTemplate(PrefabName)) pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller(&BuildBranch));
    if (!pools.HasTemplate(LinkPrefabName)) pools.RegisterTemplate(std::string(LinkPrefabName), platform::PoolFiller(&BuildLink));
    UIItemItem::RegisterTemplate();
}

UIItemRelicBranch* UIItemRelicBranch::CreateIn(platform::Transform* parent) {
    RegisterTemplates();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemRelicBranch>() : nullptr;
}

void UIItemRelicBranch::Init(bool isTrunk, const std::string& trunkTitle, const std::string& branchYear,
                             const std::vector<std::string>& itemIDs, platform::ToggleGroup* group, bool isRight,
                             bool isShowTopLine, float backgroundYOffset, bool isShowBottomLine) {
    Background->gameObject()->SetActive(isTrunk);
    auto* bg = Background->rectTransform();
    // The offset raises the top and adds the same amount to the height, so the bottom stays 12
    // below the row. With an offset of 50 the top is 38 above the row's top edge and the height is
    // Height + 50, which ends at -Height - 12.
    bg->SetSizeDelta({Width, Height + backgroundYOffset});
    bg->SetAnchoredPosition({0, backgroundYOffset - 12});
    IsTrunk = isTrunk;
    IsRight = isRight;
    TrunkArea->gameObject()->SetActive(isTrunk);
    BranchArea->gameObject()->SetActive(!isTrunk);
    // Both stubs are children of TrunkArea, so on a branch they stay unseen whatever these flags
    // say.
    TopLine->gameObject()->SetActive(isShowTopLine);
    BottomLine->gameObject()->SetActive(isShowBottomLine);
    // Both go off first: a trunk shows neither, and a reused row may still have one on.
    LeftMainLine->gameObject()->SetActive(false);
    RightMainLine->gameObject()->SetActive(false);
    if (isTrunk) {
        Title->SetText(trunkTitle);
        // The row may have been a branch before, so its old chain has to go.
        ClearItems();
        return;
    }
    // Must come before CreateItems, which builds the chain according to IsRight.
    SetLeftRight(isRight);
    Year->SetText(branchYear);
    CreateItems(itemIDs, group);
}

// Places the branch against the centre line. On the right its pivot is its left edge, so it grows
// rightwards, and the year ends 12 to the left of the line; the other side mirrors this. Items
// already in Content are not reordered, so changing sides later needs a new CreateItems.
void UIItemRelicBranch::SetLeftRight(bool isRight) {
    IsRight = isRight;
    LeftMainLine->gameObject()->SetActive(!isRight);
    RightMainLine->gameObject()->SetActive(isRight);
    auto* year = Year->rectTransform();
    auto* layout = Content->gameObject()->GetComponent<platform::HorizontalLayoutGroup>();
    if (isRight) {
        BranchArea->SetPivot({0, 0.5f});
        BranchArea->SetAnchoredPosition({0, 0});
        year->SetAnchors({0, 0.5f}, {0, 0.5f});
        year->SetPivot({1, 0.5f});
        year->SetAnchoredPosition({-12, 0});
        layout->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    } else {
        BranchArea->SetPivot({1, 0.5f});
        BranchArea->SetAnchoredPosition({0, 0});
        year->SetAnchors({1, 0.5f}, {1, 0.5f});
        year->SetPivot({0, 0.5f});
        year->SetAnchoredPosition({12, 0});
        layout->SetChildAlignment(platform::TextAnchor::MiddleRight);
    }
}

// Builds the chain outward from the centre line, a link before each item. On the right, A and B
// give link, A, link, B. On the left each new piece is moved to the front, link first and then
// item, which gives B, link, A, link, so A is again nearest the line.
void UIItemRelicBranch::CreateItems(const std::vector<std::string>& itemIDs, platform::ToggleGroup* group) {
    ClearItems();
    if (itemIDs.empty()) return;
    for (const std::string& id : itemIDs) {
        platform::Transform* link = Factory::Instance().Create(LinkPrefabName, Content->transform());
        if (link && !IsRight) link->SetAsFirstSibling();
        UIItemItem* entry = UIItemItem::CreateIn(Content->transform(), id, EItemBoxType::Item);
        if (!entry) continue;
        // The group comes from the caller, so entries of several rows can share one selection.
        entry->Toggle->SetGroup(group);
        entry->transform()->SetLocalScale({EntryScale, EntryScale, 1});
        // Drawn at EntryScale, the names keep the size they have in a list; a taller face holds
        // them on two lines.
        entry->Name->SetFontSize(UIItemItem::NameFontSize / EntryScale);
        entry->Name->rectTransform()->SetSizeDelta({UIItemItem::NameSize.x, EntryHeight});
        auto* face = platform::RectTransform::Of(entry->gameObject());
        face->SetSizeDelta({face->sizeDelta().x, EntryHeight});
        // Only the alpha changes: the check mark stays in place for the toggle but can't be seen.
        platform::Color mark = entry->CheckMark->color();
        mark.a = 0;
        entry->CheckMark->SetColor(mark);
        if (!IsRight) entry->transform()->SetAsFirstSibling();
    }
}

// Links carry no UIItemItem and are skipped. On the left the children B, link, A, link are
// collected as B, A and reversed to A, B, the order of the ids given to CreateItems.
std::vector<UIItemItem*> UIItemRelicBranch::GetAllItems() const {
    std::vector<UIItemItem*> items;
    for (int i = 0; i < Content->transform()->childCount(); ++i)
        if (auto* item = Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemItem>()) items.push_back(item);
    // On the left the chain was built outward by moving each to the front: read it back in chain order.
    if (!IsRight) std::reverse(items.begin(), items.end());
    return items;
}

// Content holds links as well as items, and both go.
void UIItemRelicBranch::ClearItems() {
    Factory::Instance().DestroyChildren(Content->transform());
}

void UIItemRelicBranch::OnDespawned() {
    Clear();
    BaseUI::OnDespawned();
}
