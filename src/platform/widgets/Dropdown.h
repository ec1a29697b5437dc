#pragma once
// A choice among text options: the caption shows the chosen one, a click opens the list of options
// above everything else, and picking one (or clicking outside the list) closes it.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class Image;
class Label;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::string image;  // image path, may be empty
    };
    // Styles one item of the opened list (its object holds a Toggle, an Image and a child "Item Label").
    using ItemStyler = std::function<void(GameObject* item, const OptionData& option, int index)>;

    ~Dropdown() override;

    const std::vector<OptionData>& options() const { return m_options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int value() const { return m_value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Label* captionText() const { return m_caption.Get(); }
    void SetCaptionText(Label* label);
    Image* captionImage() const { return m_captionImage.Get(); }
    void SetCaptionImage(Image* image);
    float itemHeight() const { return m_itemHeight; }
    void SetItemHeight(float h) { m_itemHeight = h; }
    void SetItemStyler(ItemStyler styler) { m_styler = std::move(styler); }
    void RefreshShownValue();

    UIEvent<int> onValueChanged;

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }
    // The opened list's object ("Dropdown List" under the root canvas), or null.
    GameObject* list() const { return m_list.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    void OnSelectItem(int index);
    std::vector<OptionData> m_options;
    int m_value = 0;
    Weak<Label> m_caption;
    Weak<Image> m_captionImage;
    float m_itemHeight = 30;
    ItemStyler m_styler;
    Weak<GameObject> m_list;
    Weak<GameObject> m_blocker;
};

}  // namespace platform
