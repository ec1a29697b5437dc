/*
 * Builds a card reward setting from a positional cell, where the first two elements are read
 * whatever the length and the last two only when present. A cell of another kind gives null, and
 * an error is logged only if it holds some text.
 */
#include "data/cells/CardRewardSetting.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
#include "data/RandomInt.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"

void CardRewardSetting::Reflect(ClassBuilder<CardRewardSetting>& r) {
    REFLECT_FIELDS(r, RandomCount, SelectCount, MinMaxBandwidthCost, ProfessionsSet);
    r.Create(&CardRewardSetting::__Create);
}
REGISTER_REFLECTED(CardRewardSetting);

std::shared_ptr<CardRewardSetting> CardRewardSetting::__Create(const JsonStruct& info) {
    if (!info.IsArray()) {
        // An empty cell gives no setting without complaint.
        if (!info.IsNull() && info.PlainText().value_or("") != "")
            platform::Log::Error(fmt::format("A card reward setting must be a JSON array, not {}", info.TextForm()));
        return nullptr;
    }
    const std::size_t count = info.Count();
    auto v = std::make_shared<CardRewardSetting>();
    v->RandomCount = MyInt::__Create(info[0]);
    v->SelectCount = MyInt::__Create(info[1]);
    // The length checks keep the defaults for short cells: with two elements the cost range stays
    // null and the profession list stays empty, which are the states the fields use for "not
    // given".
    if (count > 2) v->MinMaxBandwidthCost = CellConvert::MyChangeType<std::shared_ptr<RandomInt>>(info[2]);
    if (count > 3) v->ProfessionsSet = CellConvert::MyChangeType<std::vector<MyStringPtr>>(info[3]);
    return v;
}
