/*
 * Turns the arguments of a cell value into widget contents and the widget contents back into cell
 * text. Show and Clear in the base class handle activation and call the hooks of the concrete
 * block; GetValue reads the widgets on demand, so they are the only store of the edited value. In
 * several blocks the shown or hidden state of an input is part of that value, set by OnShow and
 * read by OnGetValue. Widgets may be absent, and each access allows for null.
 */
#include "tools/InGameEditorBlocks.h"

#include "data/ImagePath.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "presentation/AudioManager.h"

// The object is activated before OnShow, so a block fills its widgets while it is active.
void InGameEditorBlockBase::Show(InGameEditorItemEditorChangeValue* item, const BlockArgs& args) {
    CurrentItem = item;
    gameObject()->SetActive(true);
    OnShow(args);
}

// Only the widgets are emptied; CurrentItem keeps its value until the next Show.
void InGameEditorBlockBase::Clear() {
    OnClear();
    gameObject()->SetActive(false);
}

// An index past the end and an argument of no kind both give an empty text, so blocks can ask for
// optional arguments without checking the size. Booleans come back in the cell spelling, True or
// False.
std::string InGameEditorBlockBase::TextArg(const BlockArgs& args, size_t i) {
    if (i >= args.size()) return {};
    if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    if (auto* b = std::get_if<bool>(&args[i])) return *b ? "True" : "False";
    return {};
}

std::string InGameEditorBlockBase::TextOf(platform::InputField* input) {
    return input ? input->text() : std::string();
}

void InGameEditorBlockBase::SetText(platform::InputField* input, const std::string& text) {
    // Filling a field raises no change event, so listeners do not mistake it for an edit.
    if (input) input->SetTextWithoutNotify(text);
}

// ---- bool ----
void InGameEditorBlockBool::OnShow(const BlockArgs& args) {
    // Anything but a boolean true, including the text "True" or a missing argument, shows as off.
    bool on = !args.empty() && std::holds_alternative<bool>(args[0]) && std::get<bool>(args[0]);
    if (auto* t = Toggle.Get()) t->SetIsOnWithoutNotify(on);
}
void InGameEditorBlockBool::OnClear() {
    if (auto* t = Toggle.Get()) t->SetIsOnWithoutNotify(false);
}
std::string InGameEditorBlockBool::OnGetValue() {
    return Toggle.Get() && Toggle.Get()->isOn() ? "True" : "False";
}

// ---- ternary ----
void InGameEditorBlockTernaryBool::OnShow(const BlockArgs& args) {
    OnClear();
    // Unset is the default choice; only a boolean argument moves it to True or False.
    platform::Toggle* on = Unset.Get();
    if (!args.empty())
        if (auto* b = std::get_if<bool>(&args[0])) on = *b ? True.Get() : False.Get();
    // All three toggles were silently switched off above, so this is a real change and, unlike the
    // clearing, it notifies listeners.
    if (on) on->SetIsOn(true);
}
void InGameEditorBlockTernaryBool::OnClear() {
    for (auto* t : {True.Get(), False.Get(), Unset.Get()})
        if (t) t->SetIsOnWithoutNotify(false);
}
std::string InGameEditorBlockTernaryBool::OnGetValue() {
    // An empty text stands for unset. With no toggle on at all, the result is False.
    if (Unset.Get() && Unset.Get()->isOn()) return {};
    return True.Get() && True.Get()->isOn() ? "True" : "False";
}

// ---- translated text ----
void InGameEditorBlockTranslatedString::OnShow(const BlockArgs& args) {
    // Two arguments are category and key; a single one is a key without category. OnGetValue
    // mirrors this: "Menu" and "Build" give "Menu|Build", while a lone "Build" stays "Build".
    if (args.size() >= 2) {
        SetText(Category.Get(), TextArg(args, 0));
        SetText(Key.Get(), TextArg(args, 1));
    } else {
        SetText(Category.Get(), "");
        SetText(Key.Get(), TextArg(args, 0));
    }
}
void InGameEditorBlockTranslatedString::OnClear() {
    SetText(Category.Get(), "");
    SetText(Key.Get(), "");
}
std::string InGameEditorBlockTranslatedString::OnGetValue() {
    std::string category = TextOf(Category.Get());
    std::string key = TextOf(Key.Get());
    return category.empty() ? key : category + "|" + key;
}

// ---- vectors ----
void InGameEditorBlockVector::OnShow(const BlockArgs& args) {
    platform::InputField* inputs[] = {X.Get(), Y.Get(), Z.Get(), W.Get()};
    for (size_t i = 0; i < 4; ++i) {
        if (!inputs[i]) continue;
        // The first input stays visible even without arguments; the others appear only if they
        // have one. OnGetValue takes the number of components from this visibility.
        bool shown = i == 0 || args.size() > i;
        inputs[i]->gameObject()->SetActive(shown);
        SetText(inputs[i], TextArg(args, i));
    }
}
void InGameEditorBlockVector::OnClear() {
    for (auto* input : {X.Get(), Y.Get(), Z.Get(), W.Get()}) SetText(input, "");
}
std::string InGameEditorBlockVector::OnGetValue() {
    auto part = [](platform::InputField* f) {
        std::string t = TextOf(f);
        return t.empty() ? std::string("0") : t;
    };
    std::string out = "[" + part(X.Get());
    for (auto* f : {Y.Get(), Z.Get(), W.Get()})
        if (f && f->gameObject()->activeSelf()) out += "," + part(f);
    return out + "]";
}

// ---- image path ----
void InGameEditorBlockImagePath::OnShow(const BlockArgs& args) {
    // Needed because a cell with only a path skips the branch below, and would otherwise keep the
    // flag and border of the cell shown before.
    OnClear();
    SetText(Path.Get(), TextArg(args, 0));
    if (args.size() > 1) {
        if (auto* f = Fix.Get()) f->SetIsOnWithoutNotify(std::holds_alternative<bool>(args[1]) && std::get<bool>(args[1]));
        platform::InputField* border[] = {X.Get(), Y.Get(), Z.Get(), W.Get()};
        // Arguments 0 and 1 are the path and the flag, so the border starts at 2. Missing ones
        // become empty texts.
        for (size_t i = 0; i < 4; ++i) SetText(border[i], TextArg(args, i + 2));
    }
    if (auto* preview = Preview.Get()) {
        std::string path = TextArg(args, 0);
        // The preview stays hidden for an empty path or one that ImagePath cannot resolve.
        bool loaded = !path.empty() && ImagePath::Get(path) != nullptr;
        preview->gameObject()->SetActive(loaded);
        if (loaded) preview->SetSprite(path);
    }
}
void InGameEditorBlockImagePath::OnClear() {
    for (auto* input : {Path.Get(), X.Get(), Y.Get(), Z.Get(), W.Get()}) SetText(input, "");
    if (auto* f = Fix.Get()) f->SetIsOnWithoutNotify(false);
    if (auto* preview = Preview.Get()) preview->gameObject()->SetActive(false);
}
std::string InGameEditorBlockImagePath::OnGetValue() {
    std::string path = TextOf(Path.Get());
    bool fix = Fix.Get() && Fix.Get()->isOn();
    platform::InputField* border[] = {X.Get(), Y.Get(), Z.Get(), W.Get()};
    bool anyBorder = false;
    for (auto* b : border) anyBorder = anyBorder || !TextOf(b).empty();
    // The bracketed form is used only if the flag or some border text is set. Path "a.png" alone
    // stays "a.png"; with the flag off and 4 in the first border field it becomes
    // "[a.png,False,[4,0,0,0]]".
    if (!fix && !anyBorder) return path;
    std::string out = "[" + path + "," + (fix ? "True" : "False") + ",[";
    for (size_t i = 0; i < 4; ++i) {
        std::string t = TextOf(border[i]);
        out += (i ? "," : "") + (t.empty() ? std::string("0") : t);
    }
    return out + "]]";
}

// ---- plain value or constant reference ----
void InGameEditorBlockNormal::OnShow(const BlockArgs& args) {
    SetText(Value.Get(), TextArg(args, 0));
    if (auto* f = Field.Get()) {
        // A second argument makes the value a reference, and showing Field records that for
        // OnGetValue.
        f->gameObject()->SetActive(args.size() >= 2);
        SetText(f, TextArg(args, 1));
    }
    if (auto* o = Operator.Get()) {
        o->gameObject()->SetActive(args.size() >= 3);
        SetText(o, TextArg(args, 2));
    }
    for (auto* input : {Value.Get(), Field.Get(), Operator.Get()})
        if (input && input->textComponent()) input->textComponent()->SetFontSize(18);
}
void InGameEditorBlockNormal::OnClear() {
    for (auto* input : {Value.Get(), Field.Get(), Operator.Get()}) SetText(input, "");
}
std::string InGameEditorBlockNormal::OnGetValue() {
    std::string value = TextOf(Value.Get());
    auto* field = Field.Get();
    // A hidden Field means a plain value. Otherwise "A" and "B" give "V|A|B", and an operator "+"
    // makes it "V|A|B|+". Operator needs no visibility test, since OnShow empties it when it hides
    // it.
    if (!field || !field->gameObject()->activeSelf()) return value;
    std::string ope = TextOf(Operator.Get());
    if (!ope.empty()) return "V|" + value + "|" + TextOf(field) + "|" + ope;
    return "V|" + value + "|" + TextOf(field);
}

// ---- sound reference ----
void InGameEditorBlockSFXPlayer::Awake() {
    if (auto* b = BtnPlay.Get())
        b->onClick.AddListener([this] {
            // The id is read at the click, so the button plays what the field holds now, even if
            // it has not been applied.
            std::string id = TextOf(Id.Get());
            if (!id.empty()) AudioManager::Instance().PlaySoundAtPos(id, {});
        });
}
void InGameEditorBlockSFXPlayer::OnShow(const BlockArgs& args) {
    SetText(Id.Get(), TextArg(args, 0));
    SetText(Method.Get(), TextArg(args, 1));
}
void InGameEditorBlockSFXPlayer::OnClear() {
    SetText(Id.Get(), "");
    SetText(Method.Get(), "");
}
std::string InGameEditorBlockSFXPlayer::OnGetValue() {
    std::string id = TextOf(Id.Get());
    std::string method = TextOf(Method.Get());
    // Without a method the cell is the bare id; otherwise the pair is written as "[id,method]".
    return method.empty() ? id : "[" + id + "," + method + "]";
}
