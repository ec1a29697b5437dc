// How the card object draws its card: rows, texts, keywords in the description, tags, frames,
// materials, the flame and the attachment slots.
#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/UIItemCardTag.h"
#include "core/AppRoot.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/KeywordManager.h"
#include "data/LocalizationManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "rewards/UIItemAttachmentSlot.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
// An empty string stands for "no picture", whether the path or its sprite is missing. Callers test
// for it to fall back or hide an image.
std::string PicturePath(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}
std::string Translated(const std::string& key) { return TranslatedString(key).ToString(); }
std::string MaterialName(const std::string& customName) {
    // No custom name, no main scene and an unknown material all give an empty name.
    if (customName.empty() || !MainScene::Instance()) return {};
    const platform::Material* mat = MainScene::Instance()->GetCustomMaterial(customName);
    return mat ? mat->name() : std::string();
}
}  // namespace

// Looks up all rows for the card first and then draws from them, since the drawing methods read
// the row members and not the id. An unknown id leaves ConfigLine null and the drawing untouched.
void Card::SetCard(const std::string& id, bool isRefreshCardDesc) {
    if (id.empty()) return;
    auto& config = ConfigManager::Instance();
    ConfigLine = config.GetConfig<ConfigCard>()->GetItem(id);
    if (!ConfigLine) return;
    TypeConfigLine = config.GetConfig<ConfigCardType>()->GetItem(MyString::ToText(ConfigLine->Type));
    // A rank stored on the card itself wins over the one in its config row. ChangeCardRank relies
    // on this.
    const std::string rank = ThisOneCard && !ThisOneCard->MyRankID.empty() ? ThisOneCard->MyRankID
                                                                            : MyString::ToText(ConfigLine->CardRank);
    RankConfigLine = config.GetConfig<ConfigCardRank>()->GetItem(rank);
    ProfessionConfigLine = config.GetConfig<ConfigProfession>()->GetItem(MyString::ToText(ConfigLine->Profession));
    // A card whose widgets are not built still gets its rows, but nothing is drawn.
    if (!Node) return;
    // Some cards show only their background. Their node is hidden, and the steps that would fill
    // it are skipped.
    const bool showNode = !MyBool::ToBool(ConfigLine->IsHideAllImagesExceptBG);
    Node->gameObject()->SetActive(showNode);
    if (showNode) {
        SetCardType();
        SetCardBindUnit();
        SetCardInfo(ConfigLine, isRefreshCardDesc);
        SetCardTags();
        SetCardRank();
    }
    const std::string custom = PicturePath(ConfigLine->CustomBGImage);
    // A custom picture goes before the rank's frame; without either the background is cleared.
    SetCardBG(!custom.empty() ? custom : RankConfigLine ? PicturePath(RankConfigLine->BGFrame) : std::string());
    const std::string mat = MaterialName(MyString::ToText(ConfigLine->BGImageMaterial));
    BGImage->SetMaterial(mat);
    OutsideFrame->SetMaterial(mat);
    // Taken only the first time, so a later SetCard doesn't change what RestoreCardBGMaterial goes
    // back to.
    if (isInitOranginalMat) {
        OranginalMat = BGImage->material();
        isInitOranginalMat = false;
    }
    OnCheckFlame();
    ShowAttachments(false);
}

void Card::SetCardType() {
    TypeIcon->SetSprite(TypeConfigLine ? PicturePath(TypeConfigLine->Icon) : std::string());
    // In the guide galaxy the icon is hidden without looking at the player's items.
    if (StarNodeManager::Instance().IsInGuideGalaxy) {
        UnmultiIcon->gameObject()->SetActive(false);
        return;
    }
    bool isHold = false;
    AppRoot* root = AppRoot::Get();
    auto setting = ConfigGlobalSetting::GetConfig();
    // In the main menu the item counts as held. Elsewhere the save decides: the configured item
    // must be among its ChronoWeapons, and an empty setting matches nothing.
    if (root && root->GameStatus() == EGameStatus::MainMenu) {
        isHold = true;
    } else if (SaveData::Data && setting) {
        const std::string item = MyString::ToText(setting->MustHoldMultiItem);
        const auto& weapons = SaveData::Data->ChronoWeapons;
        isHold = !item.empty() && std::find(weapons.begin(), weapons.end(), item) != weapons.end();
    }
    CheckUnmultiIcon(isHold, TypeConfigLine ? TypeConfigLine->ID : std::string());
}

void Card::CheckUnmultiIcon(bool isHoldHat, const std::string& typeID) {
    auto setting = ConfigGlobalSetting::GetConfig();
    // Shown when the item is held, the card is of the configured multi type and the card itself is
    // not a multiple cast. A true result also implies that the setting exists, which the next line
    // depends on.
    const bool show = isHoldHat && setting && !typeID.empty() && typeID == MyString::ToText(setting->MultiCardType) &&
                      ConfigLine && !MyBool::ToBool(ConfigLine->IsMultipleCast);
    if (show) UnmultiIcon->SetSprite(PicturePath(setting->UnmultiIcon));
    UnmultiIcon->gameObject()->SetActive(show);
}

void Card::SetCardBindUnit() { UnitInfoNode->gameObject()->SetActive(false); }

namespace {
// A long name is set a little smaller so it stays on its banner, and a long description so it stays
// whole inside its box above the card's edge; only the longest names get cut.
void ShrinkToFit(platform::Label& label, float size, float smallest, bool byHeight) {
    // Starts from the full size each time, so a shorter text grows back after a long one. The
    // label must already hold its new text, as the preferred size is measured from it.
    label.SetFontSize(size);
    const platform::Rect box = label.rectTransform()->rect();
    const auto tooBig = [&] { return byHeight ? label.preferredHeight() > box.height : label.preferredWidth() > box.width; };
    // Goes down one step at a time until the text fits. From 17 with a smallest size of 12, it
    // tries 16, 15 and so on, and stays at 12 even if that is still too big.
    for (float s = size - 1; s >= smallest && tooBig(); --s) label.SetFontSize(s);
}
void FitNameToBanner(platform::Label& name) { ShrinkToFit(name, 17, 12, false); }
void FitDescToBox(platform::Label& desc) { ShrinkToFit(desc, 15, 10, true); }
}  // namespace

void Card::SetCardInfo(const std::shared_ptr<ItemConfigCard>& config, bool isRefreshCardDesc) {
    // Name stands in for all the widgets here: without it the card is taken as not built.
    if (!config || !Name) return;
    const std::string image = PicturePath(config->CardImage);
    CardImage->gameObject()->SetActive(!image.empty());
    if (!image.empty()) {
        CardImage->SetSprite(image);
        // Resets the size left by the previous picture, so the width test below sees the new one.
        CardImage->SetNativeSize();
        // Wide pictures are fitted to the card's picture window.
        if (CardImage->rectTransform()->sizeDelta().x > 195) CardImage->rectTransform()->SetSizeDelta({195, 208});
    }
    Name->SetText(config->Name ? config->Name->ToStringWithObject(this) : std::string());
    FitNameToBanner(*Name);
    // Callers that pass false keep the description already shown.
    if (isRefreshCardDesc) RefreshDesc(config);
    Category->SetText(ProfessionConfigLine && ProfessionConfigLine->Name ? ProfessionConfigLine->Name->ToString()
                                                                         : std::string());
    const std::string portrait = ProfessionConfigLine ? PicturePath(ProfessionConfigLine->Portrait) : std::string();
    CategoryIcon->SetSprite(portrait);
    CategoryIcon->gameObject()->SetActive(!portrait.empty());
}

void Card::RefreshCardInfo() { SetCardInfo(ConfigLine, true); }

// Builds the text as description, line break, keywords joined by commas, full stop. LimitedCurrent
// is the exception and goes on a line of its own at the top with its number. With description D,
// keywords A, LimitedCurrent, B and a need of 3, the result reads "LimitedCurrent3.", "D", "A,B."
// on three lines.
void Card::RefreshDesc(const std::shared_ptr<ItemConfigCard>& config) {
    if (!config || !Desc) return;
    platform::RectTransform* box = Desc->rectTransform();
    // The width is kept and the height set back to 104, the box that FitDescToBox measures against
    // at the end.
    box->SetSizeDelta({box->sizeDelta().x, 104});
    Desc->SetAlignment(platform::TextAlignment::Left);
    std::string text = config->Desc ? config->Desc->ToStringWithObject(this) : std::string();
    const std::vector<std::string> keywords = GetSpecialKeywords(true, false);
    if (!keywords.empty()) {
        if (!text.empty()) text += "\n";
        const std::string comma = Translated("Punctuation|Comma");
        const std::string stop = Translated("Punctuation|Stop");
        auto& names = KeywordManager::Instance();
        // Set by the first ordinary keyword. It keeps a comma from leading the list, and a stop
        // from being added when LimitedCurrent is the only keyword.
        bool appended = false;
        for (const std::string& id : keywords) {
            if (id == "LimitedCurrent") {
                auto row = ConfigManager::Instance().GetConfig<ConfigKeyword>()->GetItem(id);
                const std::string color = row ? MyString::ToText(row->Color) : std::string();
                const std::string count = std::to_string(MyInt::ToIntOrZero(config->NeedBandwidthsToUse));
                const std::string number = color.empty() ? count : fmt::format("<color={0}>{1}</color>", color, count);
                // Put in front of everything gathered so far, so its place in the keyword list
                // doesn't matter.
                text = names.GetKeyword(id) + number + stop + "\n" + text;
                continue;
            }
            if (appended) text += comma;
            text += names.GetKeyword(id);
            appended = true;
        }
        if (appended) text += stop;
    }
    Desc->SetText(text);
    FitDescToBox(*Desc);
}

void Card::SetCardTags() {
    // Old tags go first, as SetCard may run many times on the same card.
    for (platform::RectTransform* tag : m_tags) Factory::Instance().Destroy(tag->transform());
    m_tags.clear();
    // Hidden up front, so each early return below leaves a card without a health bar.
    HPBar->gameObject()->SetActive(false);
    const std::string unitID = ConfigLine ? MyString::ToText(ConfigLine->BindUnit) : std::string();
    if (unitID.empty()) return;
    auto unit = ConfigManager::Instance().GetConfig<ConfigUnit>()->GetItem(unitID);
    // Accepts the row only if it really carries the requested ID.
    if (!unit || unit->ID != unitID) return;
    const std::string tagBG = RankConfigLine ? PicturePath(RankConfigLine->CardTagBG) : std::string();
    std::shared_ptr<ItemConfigWeapon> weapon;
    if (!unit->Weapons.empty()) {
        const std::string weaponID = MyString::ToText(unit->Weapons.front());
        weapon = ConfigManager::Instance().GetConfig<ConfigWeapon>()->GetItem(weaponID);
        // One less than the number of entries: three entries give a range of 2. The size is made
        // signed first, so an empty list gives -1 and no tag, not a huge number.
        const int range = weapon ? static_cast<int>(weapon->AttackRange.size()) - 1 : 0;
        auto setting = ConfigGlobalSetting::GetConfig();
        if (range >= 1)
            CreateOneTag(tagBG, setting ? PicturePath(setting->CardUnitAttackRangeTagIcon) : std::string(),
                         std::to_string(range));
    }
    // The unit's own icon goes first, and its first weapon's is the fallback.
    std::string icon = PicturePath(unit->WeaponIcon);
    if (icon.empty() && weapon) icon = PicturePath(weapon->WeaponIcon);
    CreateOneTag(tagBG, icon, std::to_string(MyInt::ToIntOrZero(unit->Attack)));
    if (!unit->IsHPAvailable()) return;
    int h = unit->GetHealth(Owner, true);
    // A health stored on the card can only lower the shown value; zero or less means that none is
    // stored.
    if (ThisOneCard && ThisOneCard->HealthIfUnit > 0 && ThisOneCard->HealthIfUnit < h) h = ThisOneCard->HealthIfUnit;
    // The maximum is worked out for the main player, whoever owns the card. With 3 of 5 the bar is
    // filled to 0.6 and reads "3/5"; a maximum of zero gives an empty bar instead of a division by
    // zero.
    const int m = unit->GetHealth(PlayerManager::Instance().GetMainPlayer(), true);
    HPBar->gameObject()->SetActive(true);
    HPBar->SetFillAmount(m > 0 ? static_cast<float>(h) / static_cast<float>(m) : 0.0f);
    HPText->SetText(fmt::format("{0}/{1}", h, m));
}

platform::RectTransform* Card::CreateOneTag(const std::string& bg, const std::string& icon, const std::string& text) {
    UIItemCardTag::RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(UIItemCardTag::TemplateName, TagsContent->transform());
    auto* tag = t ? t->gameObject()->GetComponent<UIItemCardTag>() : nullptr;
    if (!tag) return nullptr;
    tag->Init(bg, icon, text);
    // The newest tag goes to the front, so the attack tag, made last, stands before the range tag.
    t->SetAsFirstSibling();
    auto* rect = platform::RectTransform::Of(t);
    // Remembered so that SetCardTags can destroy it on the next run.
    m_tags.push_back(rect);
    return rect;
}

void Card::SetCardRank() {
    InsideFrame->gameObject()->SetActive(false);
    // Without a rank row every frame picture is cleared, so none stays from an earlier card.
    const auto& rank = RankConfigLine;
    OutsideFrame->SetSprite(rank ? PicturePath(rank->OutsideFrame) : std::string());
    UnitHPIcon->SetSprite(rank ? PicturePath(rank->HPIcon) : std::string());
    TypeFrame->SetSprite(rank ? PicturePath(rank->CardTypeFrame) : std::string());
    NameBG->SetSprite(rank ? PicturePath(rank->CardNameBG) : std::string());
    CardImageMask->SetSprite(rank ? PicturePath(rank->CardImageMask) : std::string());
}

void Card::ChangeCardRank(const std::string& rankID) {
    if (!ThisOneCard) return;
    // Written to the card record, so the new rank outlasts this object. The full SetCard that
    // follows picks it up and redraws everything that depends on rank.
    ThisOneCard->MyRankID = rankID;
    SetCard(ThisOneCard->ID, true);
}

void Card::SetLock(bool isLock, bool isSetText) {
    // The state also keeps ShowAttachments from showing slots on a locked card.
    IsLocked = isLock;
    if (LockMask) LockMask->gameObject()->SetActive(isLock);
    if (!isSetText || !Name) return;
    if (isLock) {
        Name->SetText(Translated("Menu|Noname_Card"));
        Desc->SetText(Translated("Menu|Noname_Card_Desc"));
        FitDescToBox(*Desc);
    } else {
        // The locked texts have overwritten the real ones, so they are built again from the config
        // row.
        SetCardInfo(ConfigLine, true);
    }
}

void Card::SetCardBG(const std::string& picture) {
    if (BGImage) BGImage->SetSprite(picture);
}

void Card::SetCardBGImageScaleX(float x) {
    if (!BGImage) return;
    platform::Vector3 scale = BGImage->transform()->localScale();
    scale.x = x;
    BGImage->transform()->SetLocalScale(scale);
}

void Card::ChangeCardBGMaterial(const std::string& mat) {
    if (!BGImage) return;
    BGImage->SetMaterial(mat);
    OutsideFrame->SetMaterial(mat);
}

void Card::RestoreCardBGMaterial() { ChangeCardBGMaterial(OranginalMat); }

// ---- flame ----
void Card::OnCheckFlame() {
    bool show = false;
    // HasInstance is asked first, so the movie test is skipped while there is no UIManager.
    const bool movie = UIManager::HasInstance() && UIManager::Instance().IsMovieUIOpened();
    // Only a card in the hand with an owner can burn, and one of its tags for which the owner
    // shows the flame is enough.
    if (!movie && InPosition == ECardInPosition::Hand && Owner && ConfigLine)
        show = std::any_of(ConfigLine->Tags.begin(), ConfigLine->Tags.end(),
                           [this](const MyStringPtr& tag) { return Owner->IsShowFlame(MyString::ToText(tag)); });
    ShowFlame(show);
}

void Card::ShowFlame(bool isShow) {
    // Nothing happens if the state is already right, so repeated checks don't restart a burning
    // flame.
    if (!Flame || Flame->gameObject()->activeSelf() == isShow) return;
    Flame->gameObject()->SetActive(isShow);
    if (isShow) Flame->Play(true);
    else Flame->Stop(true);
}

bool Card::IsFlamed() const { return Flame && Flame->gameObject()->activeSelf(); }

// ---- attachments ----
void Card::ShowAttachments(bool isForceShow) {
    // Cleared before the tests, so a locked card or one without attachments ends up with no slots.
    ClearAttachments();
    if (IsLocked || !ThisOneCard || !AttachmentContent) return;
    if (!ThisOneCard->IsHaveAtLeastOneAttachment() && !isForceShow) return;
    UIItemAttachmentSlot::RegisterTemplate();
    // Each entry gets a slot, empty ones included. That keeps slot positions equal to attachment
    // indices, which attaching and removing rely on.
    for (const std::string& id : ThisOneCard->Attachments) {
        platform::Transform* t = Factory::Instance().Create("ItemAttachmentSlot", AttachmentContent->transform());
        auto* slot = t ? t->gameObject()->GetComponent<UIItemAttachmentSlot>() : nullptr;
        if (!slot) continue;
        slot->Init(id, this);
        m_slots.push_back(slot);
    }
}

void Card::ClearAttachments() {
    for (UIItemAttachmentSlot* slot : m_slots) Factory::Instance().Destroy(slot->transform());
    m_slots.clear();
}

std::string Card::GetAttachment(int index) const {
    if (!ThisOneCard || index < 0 || index >= static_cast<int>(ThisOneCard->Attachments.size())) return {};
    return ThisOneCard->GetAttachment(index);
}

void Card::AttachAttachment(const std::string& id, int slotIndex, bool isRefresh) {
    if (!ThisOneCard || slotIndex < 0 || slotIndex >= static_cast<int>(ThisOneCard->Attachments.size())) return;
    // The old attachment is taken off without a refresh, so the texts are rebuilt just once,
    // below.
    if (!ThisOneCard->GetAttachment(slotIndex).empty()) RemoveAttachment(slotIndex, false);
    ThisOneCard->SetAttachment(id, slotIndex);
    // The slots may not be shown at the moment; the card record is changed all the same.
    if (slotIndex < static_cast<int>(m_slots.size())) m_slots[static_cast<size_t>(slotIndex)]->Init(id, this);
    if (isRefresh) {
        // Keywords are renewed before the description that lists them.
        RefreshKeywords();
        SetCardInfo(ConfigLine, true);
    }
}

void Card::AttachAttachment(const std::string& id, UIItemAttachmentSlot* slot) {
    // The slot's place among its siblings is used as the attachment index.
    if (slot) AttachAttachment(id, slot->transform()->GetSiblingIndex(), true);
}
void Card::AttachAttachment(UIItemAttachmentSlot* slot, const std::string& id) { AttachAttachment(id, slot); }

void Card::RemoveAttachment(int slotIndex, bool isRefresh) {
    if (!ThisOneCard || slotIndex < 0 || slotIndex >= static_cast<int>(ThisOneCard->Attachments.size())) return;
    ThisOneCard->RemoveAttachment(slotIndex);
    // An empty id clears the slot but keeps it in place, so the indices of the others don't shift.
    if (slotIndex < static_cast<int>(m_slots.size())) m_slots[static_cast<size_t>(slotIndex)]->Init({}, this);
    if (isRefresh) {
        RefreshKeywords();
        SetCardInfo(ConfigLine, true);
    }
}

void Card::RemoveAttachment(UIItemAttachmentSlot* slot) {
    if (slot) RemoveAttachment(slot->transform()->GetSiblingIndex(), true);
}

std::vector<UIItemAttachmentSlot*> Card::GetAllSlots() const { return m_slots; }

UIItemAttachmentSlot* Card::GetSlotMouseHovering() const {
    const platform::Vector3 mouse = platform::Input::mousePosition();
    for (UIItemAttachmentSlot* slot : m_slots) {
        auto* rect = platform::RectTransform::Of(slot->gameObject());
        platform::Vector2 local;
        // The mouse is converted into each slot's own coordinates before the test; the first slot
        // that contains it wins.
        if (rect && rect->ScreenPointToLocalPoint({mouse.x, mouse.y}, local) && rect->rect().Contains(local))
            return slot;
    }
    return nullptr;
}
