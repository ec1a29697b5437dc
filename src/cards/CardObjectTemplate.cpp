// The card object's widget tree and its life in the pool.
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/DissolveManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerClick.h"
#include "ui/UIPointerDownUp.h"
#include "ui/UIPointerDrag.h"
#include "ui/UIPointerEnterExit.h"

namespace {
// Card face size in interface units.
constexpr platform::Vector2 kCardSize{200, 280};
// Shared by the mask, the picture and the decal, so the picture fills its mask exactly. The
// positions in BuildTemplate are plain numbers that assume this size, so a change here means
// moving the neighbours as well.
constexpr platform::Vector2 kImageWindow{180, 96};
// Texts on the light card face.
constexpr platform::Color kInk{0.11f, 0.12f, 0.16f, 1};

// Raycasts are off so that decoration does not stand between the pointer and RaycastTargetImage.
// Images that must catch the pointer are made with UIPieces::AddImage directly.
platform::Image* Picture(platform::Transform* parent, std::string_view name, platform::Vector2 size) {
    platform::Image* image = UIPieces::AddImage(parent, name, size);
    image->SetRaycastTarget(false);
    return image;
}
platform::Label* Text(platform::Transform* parent, std::string_view name, float fontSize, platform::Vector2 size) {
    platform::Label* label = UIPieces::AddLabel(parent, name, fontSize);
    label->rectTransform()->SetSizeDelta(size);
    label->SetRaycastTarget(false);
    return label;
}
}  // namespace

// Builds three layers: the root, which keeps the card's place; BG, which the zoom code scales and
// moves; and Node, which holds the face. Siblings added later are drawn over earlier ones, so the
// order of the calls matters. Each call adds a Card component, so it should run once per object.
void Card::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kCardSize);
    Card* card = go.AddComponent<Card>();
    card->BG = UIPieces::Child(go.transform(), "BG", kCardSize);
    platform::Transform* bg = card->BG->transform();
    card->BGImage = Picture(bg, "BGImage", kCardSize);
    card->Node = UIPieces::Child(bg, "Node", kCardSize);
    platform::Transform* node = card->Node->transform();
    card->OutsideFrame = Picture(node, "OutsideFrame", kCardSize);
    card->InsideFrame = Picture(node, "InsideFrame", kCardSize);
    // Top to bottom: name band with type and cost, picture window, profession, description.
    card->CardImageMask = Picture(node, "CardImageMask", kImageWindow);
    // Offsets count from the card's centre, whose face runs from -140 to 140 in height. The window
    // is 96 high, so at 52 it covers 4 to 100, just under the name band, which covers 104 to 134.
    card->CardImageMask->rectTransform()->SetAnchoredPosition({0, 52});
    card->CardImage = Picture(card->CardImageMask->transform(), "CardImage", kImageWindow);
    // No row names a decal picture; an empty image would cover the card in white.
    card->Decal = Picture(node, "Decal", kImageWindow);
    card->Decal->gameObject()->SetActive(false);
    card->NameBG = Picture(node, "NameBG", {176, 30});
    card->NameBG->rectTransform()->SetAnchoredPosition({0, 119});
    card->Name = Text(card->NameBG->transform(), "Name", 17, {132, 28});
    // Shifted right to clear the type frame: the box is 132 wide and runs from -54 to 78, while
    // the frame at -80 with width 36 ends at -62.
    card->Name->rectTransform()->SetAnchoredPosition({12, 0});
    card->Name->SetOverflow(platform::TextOverflow::Ellipsis);
    card->TypeFrame = Picture(node, "TypeFrame", {36, 36});
    card->TypeFrame->rectTransform()->SetAnchoredPosition({-80, 119});
    card->TypeIcon = Picture(card->TypeFrame->transform(), "TypeIcon", {24, 24});
    card->UnmultiIcon = Picture(node, "UnmultiIcon", {28, 28});
    card->UnmultiIcon->rectTransform()->SetAnchoredPosition({80, 88});
    card->Category = Text(node, "Category", 14, {140, 20});
    card->Category->rectTransform()->SetAnchoredPosition({0, -10});
    card->CategoryIcon = Picture(node, "CategoryIcon", {20, 20});
    card->CategoryIcon->rectTransform()->SetAnchoredPosition({-76, -10});
    card->Desc = Text(node, "Desc", 15, {176, 104});
    card->Desc->rectTransform()->SetAnchoredPosition({0, -74});
    card->Desc->SetWrapping(true);
    card->Desc->SetOverflow(platform::TextOverflow::Ellipsis);
    card->TagsContent = UIPieces::Child(node, "TagsContent", {176, 28});
    // Covers 70 to 98 in height, so the tags lie over the top of the picture window; being added
    // after the picture keeps them in front.
    card->TagsContent->SetAnchoredPosition({0, 84});
    auto* tagRow = card->TagsContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    tagRow->SetSpacing(4);
    tagRow->SetPadding({6, 6, 0, 0});
    tagRow->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    // With size control and forced expansion both off, tags keep their own size and pack to the
    // left. Two tags 40 wide start at 6 and at 6 + 40 + 4 = 50 from the row's left edge.
    tagRow->SetChildControlWidth(false);
    tagRow->SetChildControlHeight(false);
    tagRow->SetChildForceExpandWidth(false);
    tagRow->SetChildForceExpandHeight(false);
    card->HPBar = Picture(node, "HPBar", {120, 12});
    // A filled image shows a share of itself through its fill amount, so the bar can shrink
    // without being resized and HPText, its child, stays in place.
    card->HPBar->SetType(platform::Image::Type::Filled);
    card->HPBar->rectTransform()->SetAnchoredPosition({0, 12});
    card->HPText = Text(card->HPBar->transform(), "HPText", 12, {120, 14});
    card->HPBar->SetColor(platform::Color(0.35f, 0.78f, 0.42f, 1));
    for (platform::Label* text : {card->Name, card->Category, card->Desc, card->HPText}) text->SetColor(kInk);
    card->UnitInfoNode = UIPieces::Child(node, "UnitInfoNode", {180, 40});
    platform::Transform* unitInfo = card->UnitInfoNode->transform();
    card->UnitAttackArea = UIPieces::Child(unitInfo, "UnitAttackArea", {80, 40});
    card->UnitHPArea = UIPieces::Child(unitInfo, "UnitHPArea", {80, 40});
    card->UnitMeleeWeaponIcon = Picture(card->UnitAttackArea->transform(), "UnitMeleeWeaponIcon", {24, 24});
    card->UnitRangedWeaponIcon = Picture(card->UnitAttackArea->transform(), "UnitRangedWeaponIcon", {24, 24});
    card->UnitHPIcon = Picture(card->UnitHPArea->transform(), "UnitHPIcon", {24, 24});
    // Starts hidden, which also hides the attack and HP areas below it whatever their own state.
    card->UnitInfoNode->gameObject()->SetActive(false);
    card->AttachmentContent = UIPieces::Child(node, "AttachmentContent", {180, 32});
    // Covers -166 to -134, so the attachments hang over the card's bottom edge at -140.
    card->AttachmentContent->SetAnchoredPosition({0, -150});
    // A child of BG added after Node, so when switched on it covers the whole face and still
    // follows the zoom.
    card->LockMask = Picture(bg, "LockMask", kCardSize);
    card->LockMask->gameObject()->SetActive(false);
    card->Flame = UIPieces::Child(bg, "Flame", kCardSize)->gameObject()->AddComponent<platform::ParticleSystem>();
    card->Flame->gameObject()->SetActive(false);
    // Last child, so it is the first thing the pointer ray meets on the card.
    card->RaycastTargetImage = UIPieces::AddImage(bg, "RaycastTargetImage", kCardSize);
    // Alpha 0 keeps the image unseen while it still takes the pointer. SetCardRayCaster switches
    // this one image to turn the card's pointer input on or off.
    card->RaycastTargetImage->SetColor(platform::Color(1, 1, 1, 0));
    card->CardBtn = card->RaycastTargetImage->gameObject()->AddComponent<platform::Button>();
    card->AdditionalClickArea = UIPieces::AddImage(bg, "AdditionalClickArea", {kCardSize.x, 120});
    card->AdditionalClickArea->SetColor(platform::Color(1, 1, 1, 0));
    // The strip is 120 high and its centre lies at -140 - 60 = -200, so it covers -260 to -140,
    // right below the card. ZoomIn turns it on: when the card lifts, the pointer may end up under
    // its bottom edge, and without the strip the hover would end and the card would drop back.
    card->AdditionalClickArea->rectTransform()->SetAnchoredPosition({0, -kCardSize.y / 2 - 60});
    card->AdditionalClickArea->gameObject()->SetActive(false);

    platform::GameObject* btn = card->CardBtn->gameObject();
    UIPointerDownUp::Get(btn)->EventOnPointerDown.AddListener(
        [card](platform::GameObject* g, platform::PointerEventData* e) { card->OnPointerDown(g, e); });
    UIPointerClick* click = UIPointerClick::Get(btn);
    // Single and double clicks come from the same component but go to separate handlers, each of
    // which tests IsInteractable and the card's place for itself.
    click->EventOnPointerClick.AddListener(
        [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerClickClick(); });
    click->EventOnPointerDoubleClick.AddListener(
        [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerDoubleClick(); });
    UIPointerDrag* drag = UIPointerDrag::Get(btn);
    drag->EventOnPointerBeginDrag.AddListener(
        [card](platform::GameObject* g, platform::Vector2 p, int b) { card->OnPointerBeginDrag(g, p, b); });
    drag->EventOnPointerDrag.AddListener(
        [card](platform::GameObject* g, platform::Vector2 p, int b) { card->OnPointerDrag(g, p, b); });
    drag->EventOnPointerEndDrag.AddListener(
        [card](platform::GameObject* g, platform::Vector2 p, int b) { card->OnPointerEndDrag(g, p, b); });
    // The drag listeners are in place but get nothing until the component is enabled.
    drag->SetEnabled(false);
    // Both areas call the same hover handlers, so the strip counts as part of the card. Clicks,
    // presses and drags are attached to the button only.
    for (platform::GameObject* area : {btn, card->AdditionalClickArea->gameObject()}) {
        UIPointerEnterExit* hover = UIPointerEnterExit::Get(area);
        hover->EventOnPointerEnter.AddListener(
            [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerEnter(); });
        hover->EventOnPointerExit.AddListener(
            [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerExit(); });
    }
}

// Brings the card back to a neutral look for its next use; OnDespawned calls it after the owner
// and place have been reset. The card is left interactable and open to raycasts, so a user that
// wants it otherwise must switch that off afterwards.
void Card::RefreshToOrigin() {
    // A move may have left the face turned.
    if (BG) BG->transform()->SetLocalRotation(platform::Quaternion::identity());
    SetCardInteractable(true);
    SetCardRayCaster(true);
    // The instant form is needed here: an eased one would start new tweens on a card that is going
    // back to the pool.
    ZoomOut(true);
    ClearDissolve();
    ShowCardKeywords(false);
    StartIndividualCardEffects(false);
}

void Card::ClearDissolve() { DissolveManager::Instance().ClearCardDissolve(this); }

void Card::OnSpawned() {
    BaseGO<Card>::OnSpawned();
    // Paired with RemoveSpawnListeners in OnDespawned. Added on every spawn, since the card drops
    // its listeners each time it goes back.
    AddSpawnListeners();
}

// Order matters: tweens stop first, then the state is reset, then the listeners go, and the base
// class comes last, the reverse of OnSpawned. A field that can differ between two uses must be
// reset here, or the next user of the pooled card inherits it.
void Card::OnDespawned() {
    ShowCardKeywords(false);
    BlinkTweener.Kill();
    m_zoomScale.Kill();
    m_zoomMove.Kill();
    m_alphaTween.Kill();
    // The handles above cover the zoom, alpha and blink tweens; this and the next call also stop
    // others that run on BG or on the root, such as a move between places.
    if (BG) platform::Tween::Kill(BG->transform());
    platform::Tween::Kill(transform());
    // Cleared before SetInPosition, so whatever that call sets off already finds the card without
    // an owner.
    Owner = nullptr;
    SetInPosition(ECardInPosition::Unknown);
    // A card can go back in the middle of a flip, so the face, the running flag and the remembered
    // id are reset together.
    CardFace = ECardFace::Front;
    IsFlipping = false;
    OriginalIDBeforeFlipped.clear();
    RefreshToOrigin();
    ClearAttachments();
    // The pool has already taken the tags back with the card; another card may get them next.
    m_tags.clear();
    RemoveSpawnListeners();
    // The manager is looked up only if it exists, so a despawn during shutdown does not call on
    // one that is gone. The action is built anew, so its target, name and arguments must equal
    // those it was registered with.
    if (CancelKeyManager::HasInstance())
        CancelKeyManager::Instance().RemoveCancelAction(CancelAction(this, "OnCancelClick", {}));
    BaseGO<Card>::OnDespawned();
}

// Two handlers serve four events: a movie or entering strategy puts the flame out, while the end
// of a movie has it checked again rather than simply lit, since the card's state may have changed
// meanwhile.
void Card::AddSpawnListeners() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this, &Card::OnCheckFlame);
    bus.AddListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &Card::OnFlameOff);
    bus.AddListener(CommonValue::GameEvent_UI_HideMovieUI, this, &Card::OnCheckFlame);
    bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &Card::OnFlameOff);
}

// Must list the same event and handler pairs as AddSpawnListeners. One left out would still reach
// the card in the pool and be added a second time on the next spawn.
void Card::RemoveSpawnListeners() {
    // With no dispatcher left there is nothing to unsubscribe from, and Instance() is not called.
    if (!GameEventDispatcher::HasInstance()) return;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this, &Card::OnCheckFlame);
    bus.RemoveListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &Card::OnFlameOff);
    bus.RemoveListener(CommonValue::GameEvent_UI_HideMovieUI, this, &Card::OnCheckFlame);
    bus.RemoveListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &Card::OnFlameOff);
}
