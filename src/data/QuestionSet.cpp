/*
 * Builds a question from an array cell, element 0 giving the key of the translated text and
 * element 1 the icon; a cell of another form gives no question.
 */
#include "data/QuestionSet.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void QuestionSet::Reflect(ClassBuilder<QuestionSet>& r) {
    REFLECT_FIELDS(r, Desc, Icon);
    r.Create(&QuestionSet::__Create);
}
REGISTER_REFLECTED(QuestionSet);

const platform::Sprite* QuestionSet::IconSprite() const {
    return Icon ? Icon->Sprite() : nullptr;
}

std::shared_ptr<QuestionSet> QuestionSet::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<QuestionSet>();
    result->Desc = TranslatedString::Get(info[0].TextForm());
    result->Icon = ImagePath::__Create(info[1]);
    return result;
}
