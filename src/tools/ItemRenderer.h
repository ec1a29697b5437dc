#pragma once
// A component that shows one data object of a list; the data grid clones and feeds it.
#include <memory>

#include "platform/engine/Component.h"

class ItemRenderer : public platform::Component {
public:
    // Stores the data and lets the renderer show it.
    void SetData(std::shared_ptr<void> data) {
        m_data = std::move(data);
        OnSetData(m_data);
    }
    const std::shared_ptr<void>& GetData() const { return m_data; }
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::static_pointer_cast<T>(m_data);
    }
    // Clears the data before the renderer's object goes.
    virtual void Destroy() { m_data.reset(); }

protected:
    virtual void OnSetData(const std::shared_ptr<void>& data) = 0;
    bool WantsFrameCalls() const override { return false; }

    std::shared_ptr<void> m_data;
};
