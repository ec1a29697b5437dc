#pragma once
// Task types by the names tree files use. The stock parents are registered from the start.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/bt/Task.h"

namespace platform::bt {

class TaskRegistry {
public:
    static TaskRegistry& Get();

    using Maker = std::function<std::unique_ptr<Task>()>;
    void Register(const std::string& name, Maker make);
    template <class T>
    void Register(const std::string& name) {
        Register(name, [] { return std::make_unique<T>(); });
    }
    bool Has(const std::string& name) const { return m_makers.count(name) != 0; }
    // None for an unknown name.
    std::unique_ptr<Task> Make(const std::string& name) const;
    // Back to the stock parents only.
    void Reset();

private:
    TaskRegistry();
    std::map<std::string, Maker> m_makers;
};

}  // namespace platform::bt
