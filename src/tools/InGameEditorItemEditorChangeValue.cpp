/*
 * Edits one cell as a tree of items and composes the cell's text back from it. CreateItem spawns
 * an item and Init looks at the type's shape: a simple type gets one block, an array or composite
 * type gets child items through AddChild, and each child runs Init for its own type. GetValue
 * walks the same tree back, taking the active block's text at a leaf and joining the children into
 * a JSON array above it. Once an item has children, Init and OnClickAdd clear its blocks, so the
 * value has one source.
 */
#include "tools/InGameEditorItemEditorChangeValue.h"

#include <optional>

#include "core/Factory.h"
#include "core/FieldMetadata.h"
#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/JsonStruct.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tools/InGameEditorItemKeyValueLine.h"

using field_metadata::ValueShape;

namespace {
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The match ignores ASCII case, so "TRUE" gives true, while empty text, "1" or " true" gives none.
std::optional<bool> BoolWord(const std::string& text) {
    std::string l = Lower(text);
    if (l == "true") return true;
    if (l == "false") return false;
    return std::nullopt;
}

// The text read as a JSON array; none when it is not one.
std::optional<platform::JsonNode> ArrayOf(const std::string& text) {
    try {
        JsonStruct parsed = JsonStruct::Parse(text);
        if (parsed.IsArray()) return parsed.Node;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string JsonTextAt(const platform::JsonNode& array, size_t i) {
    if (i >= array.Count()) return {};
    return JsonStruct::TextFormOf(array.At(i));
}

// The cell text converted as the table loader would; empty when it cannot be.
std::any Converted(const std::string& text, const TypeDesc& type, const std::string& id) {
    try {
        return CellConvert::MyChangeType(std::any(text), type, id);
    } catch (const std::exception&) {
        return {};
    }
}

bool IsNumberType(const TypeDesc* t) {
    return t && (t->name == "MyInt" || t->name == "MyFloat" || t->name == "int" || t->name == "float");
}
bool IsBoolType(const TypeDesc* t) {
    return t && (t->name == "MyBool" || t->name == "bool");
}

// A field whose type is not registered or not editable is left out. Init pairs the i-th entry of
// this list with the i-th element of the cell's array, so changing the filter or the base-first
// order moves values to other fields.
std::vector<const MemberDesc*> EditableFields(const TypeDesc& type) {
    std::vector<const MemberDesc*> out;
    for (const MemberDesc* m : field_metadata::FieldsBaseFirst(type, true)) {
        const TypeDesc* ft = FieldRegistry::Get().Find(m->typeName);
        if (ft && field_metadata::IsEditable(*ft)) out.push_back(m);
    }
    return out;
}
}  // namespace

bool InGameEditorItemEditorChangeValue::IsOKType(const TypeDesc* type) {
    return type && field_metadata::IsEditable(*type);
}

InGameEditorItemEditorChangeValue* InGameEditorItemEditorChangeValue::CreateItems(
    const InGameEditorItemKeyValueLine& line, platform::Transform* parent) {
    // A null or non-editable field type gets no editor, so the caller has to expect null.
    if (!IsOKType(line.FieldType)) return nullptr;
    return CreateItem(line.FieldType, line.Value, line.RowID(), false, parent);
}

InGameEditorItemEditorChangeValue* InGameEditorItemEditorChangeValue::CreateItem(
    const TypeDesc* elementType, const std::string& currentValue, const std::string& id, bool isCanRemoveNode,
    platform::Transform* parent) {
    platform::Transform* t = Factory::Instance().CreateInGameEditor("InGameEditorItemEditorChangeValue", parent);
    if (!t) return nullptr;
    auto* item = t->gameObject()->GetComponent<InGameEditorItemEditorChangeValue>();
    if (item) item->Init(elementType, currentValue, id, isCanRemoveNode);
    return item;
}

void InGameEditorItemEditorChangeValue::FindBlocks() {
    m_blocks.clear();
    if (auto* content = BlockContent.Get())
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* block = content->GetChild(i)->gameObject()->GetComponent<InGameEditorBlockBase>())
                m_blocks.push_back(block);
}

void InGameEditorItemEditorChangeValue::Awake() {
    if (auto* b = BtnSwitch.Get()) b->onClick.AddListener([this] { OnClickSwitch(); });
    if (auto* b = BtnCE.Get()) b->onClick.AddListener([this] { OnClickCE(); });
    if (auto* b = BtnRemove.Get()) b->onClick.AddListener([this] { OnClickRemove(); });
    if (auto* b = BtnAdd.Get()) b->onClick.AddListener([this] { OnClickAdd(); });
}

void InGameEditorItemEditorChangeValue::OnSpawned() {
    Parent = nullptr;
    Children.clear();
}

void InGameEditorItemEditorChangeValue::OnDespawned() {
    // The child items go back through the factory before the raw pointers to them are dropped; a
    // reused item must not start with the children of its last cell.
    if (auto* content = ElementContent.Get()) Factory::Instance().DestroyChildrenInGameEditor(content);
    Children.clear();
    Parent = nullptr;
    BaseUI::OnDespawned();
}

void InGameEditorItemEditorChangeValue::ClearBlocks() {
    for (auto* b : m_blocks) b->Clear();
    m_active = nullptr;
}

void InGameEditorItemEditorChangeValue::ShowNotice(const std::string& text) {
    m_notice = text;
    if (auto* n = Notice.Get()) {
        n->gameObject()->SetActive(!text.empty());
        n->SetText(text);
    }
}

// CreateItem runs the child's Init before Parent is set, so a GetValue call inside that Init
// treats the child as a root. The child gets this item's ID, and nothing is added when no item
// could be spawned.
void InGameEditorItemEditorChangeValue::AddChild(const TypeDesc* type, const std::string& value, bool removable) {
    auto* child = CreateItem(type, value, ID, removable, ElementContent.Get());
    if (!child) return;
    child->Parent = this;
    Children.push_back(child);
}

// Rebuilds the whole item for one type and text. Children is not emptied here: OnSpawned and
// OnDespawned do that, so a second Init on the same spawned item would append to the old children.
void InGameEditorItemEditorChangeValue::Init(const TypeDesc* elementType, const std::string& currentValue,
                                             const std::string& id, bool isCanRemoveNode) {
    // An item spawned under a hidden parent has not woken yet.
    if (m_blocks.empty()) FindBlocks();
    ElementType = elementType;
    ID = id;
    CurrentValue = currentValue;
    IsForceShowValFormat = false;
    auto show = [](platform::Button* b, bool on) {
        if (b) b->gameObject()->SetActive(on);
    };
    show(BtnSwitch.Get(), false);
    show(BtnCE.Get(), false);
    show(BtnRemove.Get(), isCanRemoveNode);
    show(BtnAdd.Get(), elementType && elementType->IsArray());
    IsExpanding = true;
    ClearBlocks();
    ShowNotice("");
    if (auto* l = ElementFieldName.Get()) l->SetText(elementType ? elementType->name : std::string());
    if (!elementType) return;

    const TypeDesc& type = *elementType;
    const std::string& text = CurrentValue;
    auto showChildren = [&] {
        show(BtnCE.Get(), true);
        if (auto* ce = BtnCE.Get())
            if (auto* l = ce->gameObject()->GetComponentInChildren<platform::Label>()) l->SetText("<color=#FFD700FF>C</color>");
    };
    switch (field_metadata::ShapeOf(type)) {
        case ValueShape::ConfigValue:
            show(BtnSwitch.Get(), true);
            ShowMyValue();
            return;
        case ValueShape::Bool:
            // Empty text counts as false and shows the boolean block; a text such as "yes" stays
            // visible in the plain block instead of being turned into false.
            if (auto b = BoolWord(text); b || text.empty()) {
                ForceSetBlock<InGameEditorBlockBool>({BlockArg(b.value_or(false))});
            } else {
                ForceSetBlock<InGameEditorBlockNormal>({BlockArg(text)});
                ShowNotice("Not a boolean word: shown as plain text");
            }
            return;
        case ValueShape::Text:
        case ValueShape::Int:
        case ValueShape::Float:
        case ValueShape::AudioPath:
            ForceSetBlock<InGameEditorBlockNormal>({BlockArg(text)});
            return;
        case ValueShape::TernaryBool:
            // Here empty is a state of its own, passed as an argument without a value, and is not
            // folded into false.
            if (text.empty()) {
                ForceSetBlock<InGameEditorBlockTernaryBool>({BlockArg()});
            } else if (auto b = BoolWord(text)) {
                ForceSetBlock<InGameEditorBlockTernaryBool>({BlockArg(*b)});
            } else {
                ForceSetBlock<InGameEditorBlockNormal>({BlockArg(text)});
                ShowNotice("Not a boolean word: shown as plain text");
            }
            return;
        case ValueShape::TranslatedString:
            if (text.empty()) {
                ForceSetBlock<InGameEditorBlockTranslatedString>({BlockArg(std::string())});
            } else {
                auto ts = TranslatedString::Get(text);
                if (ts && !ts->Category.empty())
                    ForceSetBlock<InGameEditorBlockTranslatedString>({BlockArg(ts->Category), BlockArg(ts->TString)});
                else
                    ForceSetBlock<InGameEditorBlockTranslatedString>({BlockArg(ts ? ts->TString : text)});
            }
            return;
        case ValueShape::Vector2:
        case ValueShape::Vector3:
        case ValueShape::Vector4: {
            int n = field_metadata::VectorSize(field_metadata::ShapeOf(type));
            auto array = ArrayOf(text);
            BlockArgs args;
            // The block gets n arguments whatever the text holds. For a Vector3, "[1,2]" gives
            // "1", "2" and an empty third; text that is no array gives three empty ones.
            for (int i = 0; i < n; ++i) args.emplace_back(array ? JsonTextAt(*array, i) : std::string());
            ForceSetBlock<InGameEditorBlockVector>(args);
            return;
        }
        case ValueShape::ImagePath: {
            auto array = ArrayOf(text);
            if (!array) {
                ForceSetBlock<InGameEditorBlockImagePath>({BlockArg(text)});
                return;
            }
            // The arguments go by position: path, fix flag, then four border texts. A cell holding
            // just a path element gives that path, false and four empty texts; with [1,2] as the
            // third element the borders are 1, 2 and two empty texts.
            BlockArgs args{BlockArg(JsonTextAt(*array, 0))};
            bool fix = false;
            if (array->Count() > 1) {
                platform::JsonNode f = array->At(1);
                fix = f.IsBool() ? f.AsBool() : BoolWord(f.Text()).value_or(false);
            }
            args.emplace_back(fix);
            platform::JsonNode border = array->Count() > 2 ? array->At(2) : platform::JsonNode();
            for (size_t i = 0; i < 4; ++i) args.emplace_back(border.IsArray() ? JsonTextAt(border, i) : std::string());
            ForceSetBlock<InGameEditorBlockImagePath>(args);
            return;
        }
        case ValueShape::SFXPlayer: {
            auto array = ArrayOf(text);
            if (!array)
                ForceSetBlock<InGameEditorBlockSFXPlayer>({BlockArg(text)});
            else
                ForceSetBlock<InGameEditorBlockSFXPlayer>({BlockArg(JsonTextAt(*array, 0)), BlockArg(JsonTextAt(*array, 1))});
            return;
        }
        case ValueShape::Array: {
            if (auto array = ArrayOf(text))
                for (size_t i = 0; i < array->Count(); ++i) AddChild(type.element, JsonTextAt(*array, i), true);
            showChildren();
            ForceSetBlock<InGameEditorBlockNormal>({BlockArg(GetValue())});
            // The plain block is left showing only for an array without children; otherwise it is
            // cleared again and GetValue reads the children.
            if (!Children.empty()) ClearBlocks();
            return;
        }
        default:
            break;
    }
    if (field_metadata::HasCreate(type)) {
        // One child is asked for per editable field, whatever the array's length: for three
        // fields, "[5,6]" gives 5, 6 and an empty third, and a fourth element would have no child.
        std::vector<const MemberDesc*> fields = EditableFields(type);
        if (auto array = ArrayOf(text)) {
            for (size_t i = 0; i < fields.size(); ++i)
                AddChild(FieldRegistry::Get().Find(fields[i]->typeName), JsonTextAt(*array, i), false);
            showChildren();
        } else {
            // Text in another form is converted as a whole, and each field's text is read out of
            // the resulting object; when there is no object, the children start empty.
            std::any value = text.empty() ? std::any() : Converted(text, type, id);
            ObjectRef ref = FieldRegistry::Get().RefOf(value);
            for (const MemberDesc* m : fields) {
                std::string fieldText;
                if (ref) fieldText = FieldRegistry::Get().TextOf(ref.type->Get(ref.ptr, *m));
                AddChild(FieldRegistry::Get().Find(m->typeName), fieldText, false);
            }
        }
        ForceSetBlock<InGameEditorBlockNormal>({BlockArg(GetValue())});
        if (!Children.empty()) ClearBlocks();
        return;
    }
    ForceSetBlock<InGameEditorBlockNormal>({BlockArg(text)});
}

// Picks the block for a config value from CurrentValue, in falling priority: a text that is itself
// a val, the forced val form, a boolean, then plain text. ElementType must be set, as it is
// dereferenced at once.
void InGameEditorItemEditorChangeValue::ShowMyValue() {
    ClearBlocks();
    const TypeDesc& type = *ElementType;
    std::any value = CurrentValue.empty() ? std::any() : Converted(CurrentValue, type, ID);
    bool quotedArray = CurrentValue.size() >= 4 && CurrentValue.starts_with("\"[") && CurrentValue.ends_with("]\"");
    std::string plain = quotedArray ? CurrentValue : FieldRegistry::Get().TextOf(value);
    if (ConfigVal::IsVal(CurrentValue)) {
        ForceSetBlock<InGameEditorBlockNormal>({BlockArg(ConfigVal::GetValKey(CurrentValue)),
                                                BlockArg(ConfigVal::GetValType(CurrentValue)),
                                                BlockArg(ConfigVal::GetValOpe(CurrentValue))});
    } else if (IsForceShowValFormat) {
        ForceSetBlock<InGameEditorBlockNormal>(
            {BlockArg(plain), BlockArg(field_metadata::ConfigValueColumn(type)), BlockArg(std::string())});
    } else if (type.name == "MyBool") {
        ForceSetBlock<InGameEditorBlockBool>({BlockArg(BoolWord(plain).value_or(false))});
    } else {
        ForceSetBlock<InGameEditorBlockNormal>({BlockArg(plain)});
    }
}

// Composes the text bottom up. Two number children whose blocks return 0 and 5 give ["",5] when
// their own texts were not quoted: the 0 is cleared, then replaced by a quoted empty string. If
// both return 0, the result is empty text rather than ["",""].
std::string InGameEditorItemEditorChangeValue::GetValue() const {
    if (!Children.empty()) {
        bool allEmpty = true;
        std::string joined;
        for (size_t i = 0; i < Children.size(); ++i) {
            std::string v = Children[i]->GetValue();
            if (!v.empty() && v != "\"\"") allEmpty = false;
            joined += (i ? "," : "") + v;
        }
        return allEmpty ? std::string() : "[" + joined + "]";
    }
    std::string v = m_active ? m_active->GetValue() : std::string();
    if (v == "0" && IsNumberType(ElementType)) v.clear();
    // A false of these types is written as empty, the text that Init shows as false; a type with
    // another name keeps it.
    if (IsBoolType(ElementType) && Lower(v) == "false") v.clear();
    // At the root a quoted empty string means an empty cell. Below it a blank must stay as ""
    // because the parent joins by commas, and a missing element would break the array.
    if (!Parent && v == "\"\"") v.clear();
    if (Parent && v.empty()) v = "\"\"";
    // An element that was a JSON string shows its content; it goes back as a string, so that the
    // composed array stays JSON the loader reads.
    if (Parent && CurrentValue.starts_with('"') && !v.starts_with('"')) v = platform::JsonNode(v).ToJson();
    return v;
}

void InGameEditorItemEditorChangeValue::OnClickSwitch() {
    // The block is built anew from CurrentValue; a text that already is a val looks the same
    // whichever way the flag stands.
    IsForceShowValFormat = !IsForceShowValFormat;
    ShowMyValue();
}

void InGameEditorItemEditorChangeValue::OnClickCE() {
    // Children are only hidden, so GetValue still composes them while the item is collapsed. The
    // label is C while they are shown and E while they are hidden.
    bool wasShown = IsExpanding;
    for (auto* c : Children) c->gameObject()->SetActive(!wasShown);
    if (auto* ce = BtnCE.Get())
        if (auto* l = ce->gameObject()->GetComponentInChildren<platform::Label>())
            l->SetText(wasShown ? "<color=#FFD700FF>E</color>" : "<color=#FFD700FF>C</color>");
    IsExpanding = !wasShown;
}

void InGameEditorItemEditorChangeValue::OnClickRemove() {
    // The parent must forget this item before it is destroyed, since its GetValue calls through
    // the raw pointers in Children. After the last child goes, the parent has no active block
    // either, so its value is empty.
    if (Parent) std::erase(Parent->Children, this);
    Parent = nullptr;
    Factory::Instance().DestroyInGameEditor(transform());
}

void InGameEditorItemEditorChangeValue::OnClickAdd() {
    if (!ElementType || !ElementType->IsArray()) return;
    AddChild(ElementType->element, "", true);
    // An array that had no children showed its raw text; now the children carry the value.
    if (Children.size() == 1) ClearBlocks();
}
