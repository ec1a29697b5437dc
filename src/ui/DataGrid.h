#pragma once
// A generic list view: one copy of a prototype item renderer per data object, laid out by the layout
// group on the grid's object, each copy holding its object. Copies are made and destroyed directly.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tools/ItemRenderer.h"

namespace platform {
class LayoutGroup;
class Transform;
}  // namespace platform

class DataGrid : public platform::Component {
public:
    static DataGrid* Get(platform::GameObject* object);
    static DataGrid* Get(platform::Transform* transform);

    // Copies are objects of the prototype's name with a fresh renderer of its class, which builds its
    // own widgets as panels do; the prototype itself is hidden.
    template <class T>
    DataGrid* SetPrototype(T* proto) {
        static_assert(std::is_base_of_v<ItemRenderer, T>);
        m_prototype = proto;
        if (proto) proto->gameObject()->SetActive(false);
        m_type = std::type_index(typeid(T));
        m_make = [](platform::GameObject* go) -> ItemRenderer* { return go->AddComponent<T>(); };
        return this;
    }

    DataGrid* SetData(const std::vector<std::shared_ptr<void>>& data);
    template <class T>
    DataGrid* SetData(const std::vector<std::shared_ptr<T>>& data) {
        return SetData(std::vector<std::shared_ptr<void>>(data.begin(), data.end()));
    }
    DataGrid* AddData(std::shared_ptr<void> data);
    // Removes the copy holding this very object (identity, not equality).
    DataGrid* RemoveData(const std::shared_ptr<void>& data);
    void Remove(ItemRenderer* itemRenderer);
    void RemoveAll();
    void RefreshLayout();
    ItemRenderer* CopyItem();

    const std::vector<ItemRenderer*>& Items() const { return m_contains; }
    ItemRenderer* Prototype() const { return m_prototype; }
    std::type_index Type() const { return m_type; }

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    ItemRenderer* m_prototype = nullptr;
    std::type_index m_type = std::type_index(typeid(void));
    std::function<ItemRenderer*(platform::GameObject*)> m_make;
    std::vector<ItemRenderer*> m_contains;
    platform::LayoutGroup* m_layoutGroup = nullptr;
};
