/*
 * Declares a common base for the value blocks and one subclass per kind of cell value. Callers use
 * the public Show, GetValue and Clear of the base, which forward to the protected hooks that each
 * subclass implements. A subclass must read back in OnGetValue the same layout that its OnShow
 * accepts.
 */
#pragma once
// The value blocks of the change-value panel: each shows one kind of cell value in a few input
// widgets and gives back the cell text they hold.
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
class InputField;
class Toggle;
}  // namespace platform
class InGameEditorItemEditorChangeValue;

// One argument of a block: none, a text or a boolean.
using BlockArg = std::variant<std::monostate, std::string, bool>;
using BlockArgs = std::vector<BlockArg>;

// Leaves layout and text format to the subclasses and supplies null-tolerant helpers for reading
// arguments and input fields.
class InGameEditorBlockBase : public platform::Component {
public:
    // Set by Show and not owned; it must not be followed after the item is destroyed.
    InGameEditorItemEditorChangeValue* CurrentItem = nullptr;

    void Show(InGameEditorItemEditorChangeValue* item, const BlockArgs& args);
    void Clear();
    // Composes the text anew on each call and stores nothing.
    std::string GetValue() { return OnGetValue(); }

protected:
    virtual void OnShow(const BlockArgs& args) = 0;
    virtual void OnClear() = 0;
    virtual std::string OnGetValue() = 0;
    bool WantsFrameCalls() const override { return false; }
    static std::string TextArg(const BlockArgs& args, size_t i);
    static std::string TextOf(platform::InputField* input);
    static void SetText(platform::InputField* input, const std::string& text);
};

class InGameEditorBlockBool : public InGameEditorBlockBase {
public:
    // Weak, so Get() may yield null; the block then reads as False.
    platform::Weak<platform::Toggle> Toggle;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

// Three-way choice in which unset is written as an empty cell, distinct from False.
class InGameEditorBlockTernaryBool : public InGameEditorBlockBase {
public:
    platform::Weak<platform::Toggle> True;
    platform::Weak<platform::Toggle> False;
    platform::Weak<platform::Toggle> Unset;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

class InGameEditorBlockTranslatedString : public InGameEditorBlockBase {
public:
    // An empty category leaves the separator out of the composed text.
    platform::Weak<platform::InputField> Category;
    platform::Weak<platform::InputField> Key;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

class InGameEditorBlockVector : public InGameEditorBlockBase {
public:
    // One to four components; those after the first count only while their input is active.
    platform::Weak<platform::InputField> X, Y, Z, W;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

class InGameEditorBlockImagePath : public InGameEditorBlockBase {
public:
    platform::Weak<platform::InputField> Path;
    // Either this flag or a filled border field switches the output from a bare path to the
    // bracketed form.
    platform::Weak<platform::Toggle> Fix;
    platform::Weak<platform::InputField> X, Y, Z, W;
    platform::Weak<platform::Image> Preview;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

class InGameEditorBlockNormal : public InGameEditorBlockBase {
public:
    platform::Weak<platform::InputField> Value;
    // Its active state separates a reference from a plain value, so hiding it changes what
    // OnGetValue returns.
    platform::Weak<platform::InputField> Field;
    platform::Weak<platform::InputField> Operator;

protected:
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};

class InGameEditorBlockSFXPlayer : public InGameEditorBlockBase {
public:
    platform::Weak<platform::InputField> Id;
    // Optional: when empty, the cell holds just the id.
    platform::Weak<platform::InputField> Method;
    // Bound in Awake, so it must be assigned before the block wakes.
    platform::Weak<platform::Button> BtnPlay;

protected:
    void Awake() override;
    void OnShow(const BlockArgs& args) override;
    void OnClear() override;
    std::string OnGetValue() override;
};
