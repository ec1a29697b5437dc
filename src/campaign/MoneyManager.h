#pragma once
// The run's currencies, kept in the run record.
#include <string>

#include "core/Singleton.h"

class MoneyManager : public Singleton<MoneyManager> {
public:
    // A currency the run record lacks is an error and reads 0.
    int GetMoney(const std::string& id) const;
    // Never below 0; the change is announced.
    void SetMoney(const std::string& id, int count);
    void AddMoney(const std::string& id, int delta);

private:
    friend class Singleton<MoneyManager>;
    MoneyManager() = default;
};
