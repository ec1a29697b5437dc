/*
 * Fills a list by building one renderer per data object under the grid's transform. SetPrototype
 * has to come first, since it supplies the m_make function that CopyItem uses. SetData then clears
 * the old copies, makes new ones, rebuilds the layout and hands out the data by index. m_contains
 * keeps the copies in creation order, and the removal methods take them out of it before
 * destroying them.
 */
#include "ui/DataGrid.h"

#include <algorithm>

#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

DataGrid* DataGrid::Get(platform::GameObject* object) {
    return object ? object->GetOrAddComponent<DataGrid>() : nullptr;
}

DataGrid* DataGrid::Get(platform::Transform* transform) {
    return transform ? Get(transform->gameObject()) : nullptr;
}

void DataGrid::Awake() {
    m_layoutGroup = gameObject()->GetComponent<platform::LayoutGroup>();
}

ItemRenderer* DataGrid::CopyItem() {
    if (!m_make) return nullptr;
    // The prototype lends only its name and size, so a destroyed one is tolerated: the copy is
    // then called "Item" and keeps its default size.
    std::string name = platform::IsAlive(m_prototype) ? m_prototype->gameObject()->name() : "Item";
    platform::RectTransform* rect = platform::UIFactory::CreateObject(name, transform());
    if (platform::IsAlive(m_prototype))
        if (auto* protoRect = platform::RectTransform::Of(m_prototype->gameObject()))
            rect->SetSizeDelta(protoRect->sizeDelta());
    ItemRenderer* copy = m_make(rect->gameObject());
    rect->gameObject()->SetActive(true);
    m_contains.push_back(copy);
    return copy;
}

DataGrid* DataGrid::SetData(const std::vector<std::shared_ptr<void>>& data) {
    RemoveAll();
    for (std::size_t i = 0; i < data.size(); ++i) CopyItem();
    // The layout runs before the data is handed out, so each renderer receives its object when
    // already placed.
    RefreshLayout();
    // The second bound matters when no prototype was set: three data objects then yield no copies,
    // and the loop does nothing.
    for (std::size_t i = 0; i < data.size() && i < m_contains.size(); ++i) m_contains[i]->SetData(data[i]);
    return this;
}

DataGrid* DataGrid::AddData(std::shared_ptr<void> data) {
    ItemRenderer* copy = CopyItem();
    RefreshLayout();
    if (copy) copy->SetData(std::move(data));
    return this;
}

DataGrid* DataGrid::RemoveData(const std::shared_ptr<void>& data) {
    auto it = std::find_if(m_contains.begin(), m_contains.end(),
                           [&](ItemRenderer* r) { return r->GetData().get() == data.get(); });
    // Takes out the first match only; a second copy holding the same object stays.
    if (it != m_contains.end()) Remove(*it);
    return this;
}

void DataGrid::Remove(ItemRenderer* itemRenderer) {
    auto it = std::find(m_contains.begin(), m_contains.end(), itemRenderer);
    if (it == m_contains.end()) return;
    m_contains.erase(it);
    itemRenderer->Destroy();
    platform::DestroyImmediate(itemRenderer->gameObject());
}

void DataGrid::RemoveAll() {
    std::vector<ItemRenderer*> copies;
    // The swap empties the grid first, so code run by Destroy sees no half-removed list.
    copies.swap(m_contains);
    for (ItemRenderer* r : copies) {
        r->Destroy();
        platform::DestroyImmediate(r->gameObject());
    }
}

void DataGrid::RefreshLayout() {
    // Looks again in case the group was missing at Awake or the grid is used before it.
    if (!m_layoutGroup) m_layoutGroup = gameObject()->GetComponent<platform::LayoutGroup>();
    if (!m_layoutGroup) return;
    // The immediate rebuild runs the group's input and both layout passes in order; calling the passes
    // alone would lay out with the children of the last rebuild.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(gameObject()));
}
