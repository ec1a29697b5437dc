#pragma once
// The interface of every table the registry keeps. Besides IsIDExist it gives the registry what C++
// cannot find by itself: the row class, and adding and finding rows without knowing that class.
#include <memory>
#include <string>
#include <string_view>

#include "core/Reflected.h"

class ItemConfigBase;

class IConfigBase {
public:
    REFLECTED(IConfigBase);
    virtual ~IConfigBase() = default;

    virtual bool IsIDExist(const std::string& id) const = 0;

    // The row class: the generic argument of the table's ConfigBase.
    virtual const TypeDesc* ItemConfigType() const = 0;
    // AddItemConfig for a row handled as its base; a row of another class is a DataError.
    virtual void AddItemConfigBase(const std::string& id, std::shared_ptr<ItemConfigBase> row) = 0;
    virtual std::shared_ptr<ItemConfigBase> GetItemBase(const std::string& id) = 0;
    // The rows in insertion order (the default row is not among them).
    virtual std::size_t Count() const = 0;
    virtual std::shared_ptr<ItemConfigBase> ItemAt(std::size_t index) const = 0;
    virtual std::shared_ptr<ItemConfigBase> DefaultItem() const = 0;

    // The table's name ("ConfigCard"), set by the registry when it creates the table.
    std::string ConfigName;
    // Rows converted one at a time on first request instead of with the table (the effect table).
    bool IsRowsOnDemand = false;

protected:
    // Converts the row of that key from the stored table file, for tables with rows on demand.
    void LoadRowOnDemand(const std::string& id);
};
