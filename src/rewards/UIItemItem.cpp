/*
 * Binds a pooled entry to an item, structure or attachment row and derives its look, texts and
 * permissions from that row and the player's ownership. Init sets one of three row pointers, or
 * none, and the getters pick their answer by which pointer is set. Clicks and Select share one
 * path that tells single from double clicks and reports them over the event bus. While spawned, an
 * entry also listens for acquired and levelled-up items and runs Init again when its own item is
 * named. Init must follow the spawn, which resets the toggle, group and click times.
 */
#include "rewards/UIItemItem.h"

#include "platform/text/Format.h"

#include "campaign/ItemManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/TimeUtil.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/records/ItemData.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "rewards/CodexItemQueries.h"
#include "rewards/CodexLooks.h"
#include "ui/RedDotManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"

namespace {
constexpr platform::Vector2 kEntrySize{300, 72};
constexpr platform::Vector2 kIconSize{56, 56};

std::string Key(std::string_view key) {
    return TranslatedString::Get(key)->ToString();
}
std::string KeyWith(std::string_view key, const std::any& arg) {
    return TranslatedString::Get(key)->ToStringFormat(std::vector<std::any>{arg});
}
// Rows may lack a text; a null one becomes an empty string.
std::string TextOf(const TranslatedStringPtr& t) {
    return t ? t->ToString() : std::string();
}
}  // namespace

void UIItemItem::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(PrefabName))
        pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
            BuildLook(go, go.AddComponent<UIItemItem>());
        }));
}

// Takes the entry component ready-made, so a derived class can add its own type to the object and
// still get the same widgets.
void UIItemItem::BuildLook(platform::GameObject& go, UIItemItem* item) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kEntrySize);
    auto* face = go.AddComponent<platform::Image>();
    face->SetColor(codex_looks::kEntry);
    item->Toggle = go.AddComponent<platform::Toggle>();
    item->Toggle->SetTargetGraphic(face);
    // The chosen entry is marked by a strip along its left edge.
    item->CheckMark = codex_looks::Picture("CheckMark", go.transform(), {8, kEntrySize.y}, {-kEntrySize.x / 2 + 4, 0});
    item->Toggle->SetGraphic(item->CheckMark);
    // The centre is at -150 + 44 = -106, so the 56-unit icon spans -134 to -78, clear of the strip
    // that ends at -142.
    item->Icon = codex_looks::Picture("Icon", go.transform(), kIconSize, {-kEntrySize.x / 2 + 44, 0});
    item->LockMask = codex_looks::Picture("LockMask", item->Icon->transform(), kIconSize, {0, 0}, codex_looks::kLock);
    codex_looks::LockGlyph(item->LockMask->transform(), 28);
    // 212 units wide around 42, the label spans -64 to 148: right of the icon and just inside the
    // edge at 150.
    item->Name = codex_looks::Text("Name", go.transform(), NameFontSize, NameSize, {42, 0});
    item->Name->SetWrapping(true);
}

UIItemItem* UIItemItem::CreateIn(platform::Transform* parent, const std::string& id, EItemBoxType boxType) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    auto* item = t ? t->gameObject()->GetComponent<UIItemItem>() : nullptr;
    if (item) item->Init(id, boxType);
    return item;
}

// Only the direct parent is searched. A parent without a ToggleGroup, or no parent, leaves the
// entry ungrouped.
void UIItemItem::JoinParentGroup() {
    platform::Transform* parent = transform()->parent();
    auto* group = parent ? parent->gameObject()->GetComponent<platform::ToggleGroup>() : nullptr;
    Toggle->SetGroup(group);
}

void UIItemItem::Init(const std::string& id, EItemBoxType boxType) {
    BoxType = boxType;
    // A pooled entry may come back from a view that drew it otherwise.
    platform::RectTransform::Of(gameObject())->SetSizeDelta(kEntrySize);
    Name->SetFontSize(NameFontSize);
    Name->rectTransform()->SetSizeDelta(NameSize);
    JoinParentGroup();
    // The old rows must all go first: the getters test the structure and attachment pointers
    // before the item, so a leftover one would answer for the new row.
    ConfigLine = nullptr;
    StructureConfigLine = nullptr;
    AttachmentConfigLine = nullptr;
    Datas = nullptr;
    IsEmpty = false;
    auto& configs = ConfigManager::Instance();
    // These two kinds have no ownership here: they count as owned and are never greyed, locked or
    // tagged new.
    if (boxType == EItemBoxType::Attachment || boxType == EItemBoxType::Structure) {
        std::string sprite;
        if (boxType == EItemBoxType::Attachment) {
            AttachmentConfigLine = configs.GetConfig<ConfigAttachment>()->GetItem(id);
            Name->SetText(AttachmentConfigLine ? TextOf(AttachmentConfigLine->Name) : std::string());
            sprite = AttachmentConfigLine ? codex_looks::SpriteOf(AttachmentConfigLine->Icon) : std::string();
        } else {
            StructureConfigLine = configs.GetConfig<ConfigStructure>()->GetItem(id);
            Name->SetText(StructureConfigLine ? TextOf(StructureConfigLine->Name) : std::string());
            sprite = StructureConfigLine ? codex_looks::SpriteOf(StructureConfigLine->Icon) : std::string();
        }
        IsHave = true;
        Icon->SetSprite(sprite);
        // Without a sprite the image is made fully transparent; otherwise an attachment is tinted
        // with its row's colour and a structure stays white.
        Icon->SetColor(sprite.empty() ? platform::Color(1, 1, 1, 0) : GetItemIconColor());
        ExtendFunc::SetGray(Icon, false);
        ShowTagNew(false);
        LockMask->gameObject()->SetActive(false);
        return;
    }
    // An empty id gives a blank, unowned entry with no row. Its text getters return empty strings,
    // yet a click on it is still dispatched.
    if (id.empty()) {
        IsEmpty = true;
        Name->SetText("");
        IsHave = false;
        Icon->SetSprite("");
        Icon->SetColor(platform::Color(1, 1, 1, 0));
        ExtendFunc::SetGray(Icon, false);
        LockMask->gameObject()->SetActive(false);
        ShowTagNew(false);
        return;
    }
    ConfigLine = configs.GetConfig<ConfigItem>()->GetItem(id);
    IsHave = codex_items::IsOwned(id);
    // GetItemIcon reads ConfigLine, so the row has to be set before this.
    Icon->SetSprite(GetItemIcon());
    // A row without a picture shows none rather than a blank square.
    Icon->SetColor(Icon->hasSprite() ? platform::Color::white() : platform::Color(1, 1, 1, 0));
    ExtendFunc::SetGray(Icon, !IsHave);
    LockMask->gameObject()->SetActive(!IsHave);
    const bool isWeapon = ConfigLine && MyString::ToText(ConfigLine->Type) == "ChronoWeapon";
    // An unowned weapon hides its name behind a placeholder and an owned one shows its level line.
    // Other types show their plain name, owned or not.
    Name->SetText(!IsHave && isWeapon ? Key("Menu|Noname_Item") : GetItemLevelOrNoName());
    Datas = ItemManager::Instance().GetItem(id);
    ShowTagNew(codex_items::IsNew(id));
}

// Ownership can change after Init, so the getters that depend on it ask again. This updates only
// the flag, not the lock or grey look, and leaves structures and attachments at the true that Init
// gave them.
void UIItemItem::RefreshHave() {
    if (BoxType == EItemBoxType::Item) IsHave = ConfigLine && codex_items::IsOwned(ConfigLine->ID);
}

bool UIItemItem::IsRelic() const {
    return BoxType == EItemBoxType::Item && ConfigLine && MyString::ToText(ConfigLine->Type) == "Relic";
}

// ---- texts

std::string UIItemItem::GetItemName() {
    RefreshHave();
    if (StructureConfigLine) return TextOf(StructureConfigLine->Name);
    if (AttachmentConfigLine) return TextOf(AttachmentConfigLine->Name);
    if (!ConfigLine) return {};
    // This is the descriptive placeholder, a different key from the short one Init puts on the
    // label.
    if (!IsHave && MyString::ToText(ConfigLine->Type) == "ChronoWeapon") return Key("Menu|Noname_Item_Desc");
    return TextOf(ConfigLine->Name);
}

std::string UIItemItem::GetItemLevelOrNoName() {
    RefreshHave();
    if (StructureConfigLine || AttachmentConfigLine) return GetItemName();
    if (!ConfigLine) return {};
    if (MyString::ToText(ConfigLine->Type) == "ChronoWeapon")
        return IsHave ? GetItemNickName() : Key("Menu|Noname_Item_Desc");
    return TextOf(ConfigLine->Name);
}

// The first case that fits wins: unlock conditions when unowned, nothing for a relic, the level
// for an item with effects, the star difficulty for an item bound to a profession, otherwise
// nothing.
std::string UIItemItem::GetItemNickName() {
    RefreshHave();
    if (BoxType != EItemBoxType::Item || !ConfigLine) return {};
    if (!IsHave) return ConfigLine->GetUnlockNeedAndDesc();
    if (IsRelic()) return {};
    if (!ConfigLine->ItemEffects.empty()) {
        bool isMax = false;
        const std::string level = GetItemLevel(isMax);
        if (!isMax) return KeyWith("Menu|Level_Is_X", std::any(level));
        // At the top level the number gives way to the word for maximum, and the whole line is
        // coloured.
        return Util::ColoredString(ConfigGlobalSetting::GetConfig()->ColorRed,
                                   KeyWith("Menu|Level_Is_X", std::any(Key("Menu|Level_Max"))));
    }
    if (Util::IsValid(ConfigLine->BindProfession)) {
        auto profession =
            ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(MyString::ToText(ConfigLine->BindProfession));
        // A missing profession row or star value counts as 0 stars.
        const int stars = profession ? ValueOr(profession->Stars) : 0;
        return KeyWith("Profession|Difficulty_Is_X", std::any(Util::GetStarsStr(stars, false)));
    }
    return {};
}

std::string UIItemItem::GetItemDesc() {
    RefreshHave();
    if (StructureConfigLine) return StructureConfigLine->GetDesc();
    if (AttachmentConfigLine) return AttachmentConfigLine->GetDesc();
    if (!ConfigLine || !IsHave) return {};
    return TextOf(ConfigLine->Desc);
}

std::string UIItemItem::GetItemEXP() {
    RefreshHave();
    if (BoxType != EItemBoxType::Item || !ConfigLine || !IsHave) return {};
    return ConfigLine->GetEXPDesc();
}

int UIItemItem::GetLevel() const {
    return BoxType == EItemBoxType::Item && ConfigLine ? codex_items::Level(ConfigLine->ID) : 0;
}

std::string UIItemItem::GetItemLevel(bool& isReachMaxLevel) const {
    // The flag is written before the early return, so callers get a definite false for other kinds
    // and for entries without a row.
    isReachMaxLevel = BoxType == EItemBoxType::Item && ConfigLine && codex_items::IsMaxLevel(ConfigLine->ID);
    if (BoxType != EItemBoxType::Item || !ConfigLine) return {};
    return std::to_string(GetLevel());
}

std::string UIItemItem::GetItemIcon() const {
    if (ConfigLine) return codex_looks::SpriteOf(ConfigLine->Icon);
    if (StructureConfigLine) return codex_looks::SpriteOf(StructureConfigLine->Icon);
    if (AttachmentConfigLine) return codex_looks::SpriteOf(AttachmentConfigLine->Icon);
    return {};
}

platform::Color UIItemItem::GetItemIconColor() const {
    return AttachmentConfigLine ? AttachmentConfigLine->IconColor : platform::Color::white();
}

std::string UIItemItem::GetItemID() const {
    return BoxType == EItemBoxType::Item && ConfigLine ? ConfigLine->ID : std::string();
}

// Unlike GetItemDesc, this does not blank out an unowned item but hands the ownership flag to the
// row. The flag is the last one stored, not refreshed here, and an item without a player record
// counts as 0 EXP.
std::string UIItemItem::GetDesc() {
    if (StructureConfigLine) return StructureConfigLine->GetDesc();
    if (AttachmentConfigLine) return TextOf(AttachmentConfigLine->Desc);
    if (!ConfigLine) return {};
    return ConfigLine->GetDesc(IsHave, Datas ? Datas->EXP : 0, true);
}

void UIItemItem::ShowTitle(bool isShow, const std::string& title) {
    // Turning the title off writes the item's name, which for an owned weapon differs from the
    // level line Init put there.
    Name->SetText(isShow ? title : GetItemName());
}

// ---- tests

bool UIItemItem::IsLocked() const {
    // Reads the mask as last drawn by Init, so it does not notice a change of ownership before the
    // entry is drawn again.
    return LockMask && LockMask->gameObject()->activeSelf();
}

bool UIItemItem::IsCanCheckDeck() {
    RefreshHave();
    return BoxType == EItemBoxType::Item && ConfigLine && IsHave && Util::IsValid(ConfigLine->BindProfession);
}

// Offers only unowned items that have a prerequisite and a price above zero. For a "Need"
// prerequisite the target item must be owned as well; other kinds go straight to the price check.
bool UIItemItem::IsCanForceUnlock() {
    RefreshHave();
    if (BoxType != EItemBoxType::Item || !ConfigLine || IsHave || !Util::IsValid(ConfigLine->Prerequisite)) return false;
    if (MyString::ToText(ConfigLine->Prerequisite) == "Need") {
        const std::string target = MyString::ToText(ConfigLine->PrerequisiteTarget);
        if (target.empty() || !codex_items::IsOwned(target)) return false;
    }
    return ValueOr(ConfigLine->StrangeletValue) > 0;
}

bool UIItemItem::IsCanForceUpgrade() {
    RefreshHave();
    if (BoxType != EItemBoxType::Item || !ConfigLine || !IsHave || ConfigLine->ForceUpgradeNeed.empty()) return false;
    if (codex_items::IsMaxLevel(ConfigLine->ID)) return false;
    // With three entries in ForceUpgradeNeed, levels up to 3 pass and level 4 is refused, even if
    // the item is not yet at its maximum.
    return GetLevel() <= static_cast<int>(ConfigLine->ForceUpgradeNeed.size());
}

// ---- selection and clicks

void UIItemItem::Select(bool isSelect) {
    Toggle->SetIsOn(isSelect);
    if (!isSelect) return;
    platform::PointerEventData click;
    // Selecting by code takes the same path as a real click, including its timing: two selections
    // within the double-click interval send the double-click event instead of a second selection.
    OnPointerClick(click);
}

void UIItemItem::ShowTagNew(bool isShow) {
    if (isShow)
        RedDotManager::Instance().CreateRedDot(Icon->transform());
    else
        RedDotManager::Instance().RemoveRedDot(Icon->transform());
}

void UIItemItem::OnClick() {
    ShowTagNew(false);
    if (ConfigLine) codex_items::RemoveNew(ConfigLine->ID);
    // Passes the entry itself, so listeners can read its texts and tests. The new mark is already
    // gone when they run.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectItem, this);
}

void UIItemItem::OnPointerClick(platform::PointerEventData&) {
    const float now = TimeUtil::RealTime();
    SecondClickTime = now;
    const float interval = ValueOr(ConfigGlobalSetting::GetConfig()->DoubleClickTimeInterval);
    // With an interval of 0.3, clicks at 10.0 and 10.2 give a selection and then a double click.
    // The second leaves FirstClickTime at 10.0, so a click at 10.25 is another double click and
    // one at 10.4 selects again. The double-click event carries no entry; the first click has
    // already announced it.
    if (now - FirstClickTime < interval) {
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_DoubleClickItem);
        return;
    }
    FirstClickTime = now;
    OnClick();
}

void UIItemItem::OnPointerEnter(platform::PointerEventData&) {
    // IsRelic also guarantees a non-null ConfigLine for the code below, and an open box is not
    // opened twice.
    if (!IsRelic() || DescBox) return;
    RefreshHave();
    const std::string effects = ConfigLine->GetEffectsDescDefinitely();
    std::string title, text;
    if (IsHave) {
        title = Key("Menu|Unlock");
        text = effects;
    } else {
        title = KeyWith("ItemEffect|Relic_Unlock_Item_Need_X", std::any(ValueOr(ConfigLine->StrangeletValue)));
        // An unowned relic shows its price as the title and wraps the effects in an "unlocking
        // gives" kind of text; an owned one lists them plainly.
        text = KeyWith("ItemEffect|Relic_Unlock_Item_Effect_Is_X", std::any(effects));
    }
    // Half the icon's size is handed over with its centre: 28 by 28 for the normal 56-unit icon.
    const platform::Vector2 half = platform::RectTransform::Of(Icon->gameObject())->sizeDelta() * 0.5f;
    DescBox = UIManager::Instance().PopDescBoxAtPos(Icon->transform()->position(), {half.x, half.y, 0}, "", title, text,
                                                    "", 0, 0);
}

void UIItemItem::OnPointerExit(platform::PointerEventData&) {
    HideDescBox();
}

void UIItemItem::HideDescBox() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    // The pointer doubles as the "box is open" flag, so it must be cleared or the next hover would
    // show nothing.
    DescBox = nullptr;
}

// Closes the box with the entry, without waiting for a pointer exit.
void UIItemItem::OnDisable() {
    HideDescBox();
    BaseUI::OnDisable();
}

// ---- lifecycle

void UIItemItem::OnItemChanged(const std::string& id) {
    if (BoxType != EItemBoxType::Item || !ConfigLine || ConfigLine->ID != id) return;
    // Init joins the parent's group, which would replace a group some view assigned by hand. The
    // old one is kept and put back; an entry that had none stays with whatever Init found.
    platform::ToggleGroup* group = Toggle->group();
    Init(id, BoxType);
    if (group) Toggle->SetGroup(group);
}

void UIItemItem::OnSpawned() {
    BaseUI::OnSpawned();
    // The relic tree draws its entries smaller.
    transform()->SetLocalScale({1, 1, 1});
    Toggle->SetGroup(nullptr);
    Toggle->SetIsOnWithoutNotify(false);
    CheckMark->SetColor(platform::Color::white());
    FirstClickTime = 0;
    SecondClickTime = 0;
    auto& bus = GameEventDispatcher::Instance();
    // Each listener added here has its removal in OnDespawned. The pairs must match, or a pooled
    // entry would go on reacting to items and be registered again at its next spawn.
    bus.AddListener(CommonValue::GameEvent_UI_ItemAcquired, this, &UIItemItem::OnItemChanged);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ItemLevelUp, this, &UIItemItem::OnItemChanged);
}

void UIItemItem::OnDespawned() {
    Toggle->SetGroup(nullptr);
    Toggle->SetIsOnWithoutNotify(false);
    CheckMark->SetColor(platform::Color::white());
    FirstClickTime = 0;
    SecondClickTime = 0;
    HideDescBox();
    // The red dot hangs on this entry's icon, so it is taken off before the entry returns to the
    // pool.
    ShowTagNew(false);
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_UI_ItemAcquired, this, &UIItemItem::OnItemChanged);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ItemLevelUp, this, &UIItemItem::OnItemChanged);
    BaseUI::OnDespawned();
}
