/*
 * Builds a card-adding setting from an array cell and works out its card count. The factory reads
 * entries by position and fills in defaults for the optional ones. An unknown destination is only
 * logged: the setting is still returned with that name in To.
 */
#include "data/cells/AddCardSetting.h"

#include "core/ExtendFunc.h"
#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"

void AddCardSetting::Reflect(ClassBuilder<AddCardSetting>& r) {
    REFLECT_FIELDS(r, ID, Count, To, IsMultiEfficiency, IsIncludeCannotObtainCards, IsPlayAnim);
    r.Create(&AddCardSetting::__Create);
}
REGISTER_REFLECTED(AddCardSetting);

// The comparison is exact and case-sensitive, so "hand" is not accepted.
bool AddCardSetting::IsCardDestination(const std::string& to) {
    return to == "Hand" || to == "Deck" || to == "DrawPile" || to == "DiscardPile" || to == "ExhaustPile";
}

void AddCardSetting::CheckDestination(const MyStringPtr& to) {
    if (!IsCardDestination(MyString::ToText(to)))
        platform::Log::Error(
            fmt::format("Cards cannot be added to \"{}\": no hand, pile or deck has that name", MyString::ToText(to)));
}

std::shared_ptr<AddCardSetting> AddCardSetting::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    const std::size_t count = info.Count();
    auto v = std::make_shared<AddCardSetting>();
    v->ID = MyString::__Create(info[0]);
    v->Count = MyInt::__Create(info[1]);
    v->To = MyString::__Create(info[2]);
    CheckDestination(v->To);
    // Optional entries are positional: an array of four sets IsMultiEfficiency and leaves the
    // other two at false and true, and setting IsPlayAnim takes all six.
    v->IsMultiEfficiency = count > 3 ? MyBool::__Create(info[3]) : MyBool::From(false);
    v->IsIncludeCannotObtainCards = count > 4 ? MyBool::__Create(info[4]) : MyBool::From(false);
    v->IsPlayAnim = count > 5 ? MyBool::__Create(info[5]) : MyBool::From(true);
    return v;
}

int AddCardSetting::GetCount(float eff) const {
    // Unset cells count as 0 and false.
    const int count = MyInt::ToIntOrZero(Count);
    // The pointer is tested before its value is read. Without the flag eff is ignored: Count 3
    // stays 3 at eff 1.5, while with it 4.5 goes to ToInt.
    return IsMultiEfficiency && MyBool::ToBool(IsMultiEfficiency) ? ExtendFunc::ToInt(static_cast<float>(count) * eff)
                                                                  : count;
}
