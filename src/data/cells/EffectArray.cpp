/*
 * Reads a list of effects in one of two cell forms, full triples or bare effect ids. Both fill
 * Effects in cell order, and only triples fill the other two lists.
 */
#include "data/cells/EffectArray.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void EffectArray::Reflect(ClassBuilder<EffectArray>& r) {
    REFLECT_FIELDS(r, Selectors, Filters, Effects);
    r.Create(&EffectArray::__Create);
}
REGISTER_REFLECTED(EffectArray);

std::shared_ptr<EffectArray> EffectArray::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<EffectArray>();
    const std::size_t count = info.Count();
    // The first element alone decides the form for the whole cell. An empty array takes the other
    // branch and gives three empty lists.
    if (count > 0 && info[0].IsArray()) {
        v->Selectors.reserve(count);
        v->Filters.reserve(count);
        v->Effects.reserve(count);
        // All three lists grow together in each pass, which keeps index i pointing at one triple.
        for (std::size_t i = 0; i < count; ++i) {
            JsonStruct triple = info[i];
            v->Selectors.push_back(MyString::__Create(triple[0]));
            v->Filters.push_back(MyString::__Create(triple[1]));
            v->Effects.push_back(MyString::__Create(triple[2]));
        }
    } else {
        v->Effects.reserve(count);
        for (std::size_t i = 0; i < count; ++i) v->Effects.push_back(MyString::__Create(info[i]));
    }
    return v;
}
