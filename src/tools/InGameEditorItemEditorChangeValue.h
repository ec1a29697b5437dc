#pragma once
// One value editor of the change-value panel: the cell itself at the root, an array element or a
// field of a composite cell below it. It shows one block chosen by the value's type, or its children,
// and composes the cell text back from them.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "tools/InGameEditorBlocks.h"
#include "ui/BaseUI.h"

class TypeDesc;
class InGameEditorItemKeyValueLine;
namespace platform {
class Button;
class Label;
class Transform;
}  // namespace platform

class InGameEditorItemEditorChangeValue : public BaseUI {
public:
    platform::Weak<platform::Label> ElementFieldName;
    platform::Weak<platform::Transform> BlockContent;
    platform::Weak<platform::Button> BtnSwitch;
    platform::Weak<platform::Button> BtnCE;
    platform::Weak<platform::Button> BtnRemove;
    platform::Weak<platform::Button> BtnAdd;
    platform::Weak<platform::Transform> ElementContent;
    // Says why a cell is shown as plain text.
    platform::Weak<platform::Label> Notice;

    InGameEditorItemEditorChangeValue* Parent = nullptr;
    std::vector<InGameEditorItemEditorChangeValue*> Children;
    const TypeDesc* ElementType = nullptr;
    std::string ID;
    std::string CurrentValue;
    bool IsForceShowValFormat = false;
    bool IsExpanding = true;

    // None when the line's field type cannot be edited.
    static InGameEditorItemEditorChangeValue* CreateItems(const InGameEditorItemKeyValueLine& line,
                                                          platform::Transform* parent);
    static InGameEditorItemEditorChangeValue* CreateItem(const TypeDesc* elementType, const std::string& currentValue,
                                                         const std::string& id, bool isCanRemoveNode,
                                                         platform::Transform* parent);
    static bool IsOKType(const TypeDesc* type);

    void Init(const TypeDesc* elementType, const std::string& currentValue, const std::string& id,
              bool isCanRemoveNode);
    std::string GetValue() const;
    void ShowMyValue();
    template <class TBlock>
    void ForceSetBlock(const BlockArgs& args) {
        for (auto* b : m_blocks)
            if (auto* typed = dynamic_cast<TBlock*>(b)) {
                typed->Show(this, args);
                m_active = typed;
                return;
            }
    }
    // The block now shown; null when the item shows its children only.
    InGameEditorBlockBase* ActiveBlock() const { return m_active; }
    const std::string& NoticeText() const { return m_notice; }

    void OnClickSwitch();
    void OnClickCE();
    void OnClickRemove();
    void OnClickAdd();

    void OnSpawned() override;
    void OnDespawned() override;

protected:
    void Awake() override;

private:
    void FindBlocks();
    void ClearBlocks();
    void AddChild(const TypeDesc* type, const std::string& value, bool removable);
    void ShowNotice(const std::string& text);
    std::vector<InGameEditorBlockBase*> m_blocks;
    InGameEditorBlockBase* m_active = nullptr;
    std::string m_notice;
};
