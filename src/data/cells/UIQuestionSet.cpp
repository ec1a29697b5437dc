/*
 * Reads a player question from a cell whose title is optional. A running index lets one sequence
 * of reads serve both the long and the short form.
 */
#include "data/cells/UIQuestionSet.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ImagePath.h"
#include "data/JsonStruct.h"

void UIQuestionSet::Reflect(ClassBuilder<UIQuestionSet>& r) {
    REFLECT_FIELDS(r, Title, Icon, Message, Labels, Effects);
    r.Create(&UIQuestionSet::__Create);
}
REGISTER_REFLECTED(UIQuestionSet);

std::shared_ptr<UIQuestionSet> UIQuestionSet::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<UIQuestionSet>();
    std::size_t i = 0;
    // The count alone decides the form. With four elements the icon is read at index 0 and the
    // effects at 3; with five the title takes index 0 and the effects move to 4.
    if (info.Count() == 4) {
        v->Title = TranslatedString::Get("");
    } else {
        v->Title = CellConvert::MyChangeType<TranslatedStringPtr>(info[i++]);
    }
    v->Icon = CellConvert::MyChangeType<std::shared_ptr<ImagePath>>(info[i++]);
    v->Message = CellConvert::MyChangeType<TranslatedStringPtr>(info[i++]);
    v->Labels = CellConvert::MyChangeType<std::vector<TranslatedStringPtr>>(info[i++]);
    v->Effects = CellConvert::MyChangeType<std::vector<MyStringPtr>>(info[i]);
    return v;
}
