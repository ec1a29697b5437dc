#include "data/KeywordManager.h"

#include "platform/text/Format.h"

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/tables/CardTables.h"

#include <unordered_set>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/UIUnitInfo.h"
#include "cards/Card.h"
#include "cards/OneCard.h"
#include "core/Factory.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIKeywordBox.h"
#include "ui/UIKeywordContent.h"
#include "ui/UIManager.h"

namespace {
bool IsSet(const MyStringPtr& text) {
    return !ValueOr(text).empty();
}
}  // namespace

std::string KeywordManager::GetKeyword(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    if (!table->IsIDExist(id)) return {};
    auto row = table->GetItem(id);
    std::string name = row->Name ? row->Name->ToString() : std::string();
    std::string open, close;
    auto wrap = [&](bool on, std::string start, std::string end) {
        if (!on) return;
        open += start;
        close.insert(0, end);
    };
    wrap(IsSet(row->Color), IsSet(row->Color) ? fmt::format("<color={0}>", row->Color->Value()) : "",
         "</color>");
    wrap(IsSet(row->FontSize), IsSet(row->FontSize) ? fmt::format("<size={0}>", row->FontSize->Value()) : "",
         "</size>");
    wrap(ValueOr(row->IsBold), "<b>", "</b>");
    wrap(ValueOr(row->IsItalic), "<i>", "</i>");
    wrap(ValueOr(row->IsUnderline), "<u>", "</u>");
    wrap(ValueOr(row->IsStrikeThrough), "<s>", "</s>");
    return open + name + close;
}

namespace {
std::unordered_set<std::string>& WarnedKeywordIDs() {
    static auto& ids = platform::WorldState::Static<std::unordered_set<std::string>>();
    return ids;
}

platform::Vector3 ScreenPointOf(platform::Vector3 world) {
    platform::Camera* camera = UIManager::Instance().GetUICamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

platform::Vector3 WorldPointOf(platform::Vector3 screen) {
    platform::Camera* camera = UIManager::Instance().GetUICamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

UIKeywordContent* SpawnColumn() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelKeyword");
    platform::Transform* t =
        Factory::Instance().Create("KeywordContent", platform::Vector3::zero(),
                                   platform::Quaternion::identity(), panel ? panel->transform() : nullptr);
    return t ? t->gameObject()->GetComponent<UIKeywordContent>() : nullptr;
}

// The card background's place on the screen and its extent there, for the columns at its corners.
struct CardFrame {
    platform::Vector3 p;
    float halfW = 0, halfH = 0;
};
CardFrame FrameOf(Card* card) {
    CardFrame f;
    platform::RectTransform* bg = card ? card->BG : nullptr;
    if (!bg) return f;
    f.p = ScreenPointOf(bg->transform()->position());
    platform::Vector3 bs = bg->transform()->localScale();
    platform::Vector3 cs = card->transform()->localScale();
    float r = UIManager::Instance().CanvasRatio();
    platform::Vector2 size = bg->rect().size();
    f.halfW = size.x * 0.5f * bs.x * cs.x * r;
    f.halfH = size.y * 0.5f * bs.y * cs.y * r;
    return f;
}

void PlaceAtCorner(UIKeywordContent* column, platform::Vector3 screen) {
    auto* rect = platform::RectTransform::Of(column->gameObject());
    platform::Weak<UIKeywordContent> weak(column);
    UIManager::Instance().SetUIAtPositionLimitedInScreen(rect, WorldPointOf(screen), {0, 0}, {0, 0, 0, 0},
                                                         true, [weak] {
                                                             if (UIKeywordContent* c = weak.Get())
                                                                 c->PlaySlideAnim();
                                                         });
}
}  // namespace

std::string KeywordManager::GetKeywordDesc(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    auto row = table->GetItem(id);
    if (!row) {
        if (WarnedKeywordIDs().insert(id).second)
            platform::Log::Warning("ConfigKeyword has no row \"" + id +
                                   "\" and no default row: no description");
        return {};
    }
    return row->Desc ? row->Desc->ToString() : std::string();
}

std::string KeywordManager::GetBandwidthDesc() {
    auto* table = ConfigManager::Instance().GetConfig<ConfigKeyword>();
    auto row = table->GetItem("Bandwidth");
    if (!row || !row->Desc) return {};
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int total = human ? human->GetAllBandwidth() : 0;
    return row->Desc->ToStringWithObject(std::any(total));
}

std::shared_ptr<std::vector<UIKeywordContent*>> KeywordManager::ShowKeywordsAsideUnitInfo(
    const std::vector<std::string>* ids, UIUnitInfo* unitInfo) {
    if (!ids || ids->empty()) return nullptr;
    auto list = std::make_shared<std::vector<UIKeywordContent*>>();
    UIKeywordContent* column = SpawnColumn();
    if (!column) return list;
    list->push_back(column);
    column->ShowKeywords(*ids, {}, 0, true, nullptr);
    platform::RectTransform* bg =
        unitInfo && unitInfo->BG ? platform::RectTransform::Of(unitInfo->BG->gameObject()) : nullptr;
    platform::Vector3 p = bg ? ScreenPointOf(bg->transform()->position()) : platform::Vector3{};
    float w = bg ? bg->rect().width : 0;
    auto* rect = platform::RectTransform::Of(column->gameObject());
    float c = rect ? rect->rect().width : 0;
    column->transform()->SetPosition(WorldPointOf({p.x - w - c, p.y, p.z}));
    return list;
}

std::vector<UIKeywordContent*> KeywordManager::ShowKeywordsAsideCard(const std::vector<std::string>& vitalIDs,
                                                                     const std::vector<std::string>& baseIDs,
                                                                     Card* card) {
    std::vector<UIKeywordContent*> list;
    if (!vitalIDs.empty() || !baseIDs.empty()) {
        CardFrame f = FrameOf(card);
        if (UIKeywordContent* column = SpawnColumn()) {
            list.push_back(column);
            column->ShowKeywords(vitalIDs, baseIDs, 0, true, card);
            PlaceAtCorner(column, {f.p.x + f.halfW, f.p.y + f.halfH, f.p.z});
        }
    }
    bool hides = card && card->ConfigLine && card->ConfigLine->IsHideAttachmentKeywords &&
                 card->ConfigLine->IsHideAttachmentKeywords->Value();
    if (card && card->ConfigLine && !hides)
        if (UIKeywordContent* attachments = ShowAttachments(card)) list.push_back(attachments);
    return list;
}

UIKeywordContent* KeywordManager::ShowAttachments(Card* card) {
    if (!card || !card->ThisOneCard) return nullptr;
    std::vector<std::string> ids = card->ThisOneCard->GetAllAttachments();
    if (ids.empty()) return nullptr;
    UIKeywordContent* column = SpawnColumn();
    if (!column) return nullptr;
    column->ShowAttachments(ids, card);
    CardFrame f = FrameOf(card);
    PlaceAtCorner(column, {f.p.x - f.halfW, f.p.y + f.halfH, f.p.z});
    return column;
}

void KeywordManager::HideKeywords(std::vector<UIKeywordContent*>& list) {
    for (UIKeywordContent* column : list) {
        if (!column) continue;
        column->HideKeywords();
        Factory::Instance().Destroy(column->transform());
    }
}

UIKeywordBox* KeywordManager::CreateKeywordBox(platform::Transform* parent, const std::string& id,
                                               Card* bindCard) {
    platform::Transform* t = Factory::Instance().Create("KeywordBox", parent);
    auto* box = t ? t->gameObject()->GetComponent<UIKeywordBox>() : nullptr;
    if (box) box->Init(id, bindCard);
    return box;
}

UIKeywordBox* KeywordManager::CreateKeywordBoxForAttachment(platform::Transform* parent,
                                                            const std::string& id, Card* bindCard) {
    platform::Transform* t = Factory::Instance().Create("KeywordBox", parent);
    auto* box = t ? t->gameObject()->GetComponent<UIKeywordBox>() : nullptr;
    if (box) box->InitForAttachment(id, bindCard);
    return box;
}
