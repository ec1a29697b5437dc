#pragma once
// The C++ holder of every column type that the table column lists name, one line per type, and the
// macros that turn a column list (data/columns/*.def) into row structs and field registrations.
//
// A column list names types as the tables do (`MyInt`, `string`, `Vector3`); COLUMN_TYPE(T) is the
// field type that holds a cell of T. Config values, translated strings and cell value types are
// shared by reference, so they are held by shared pointer (none = nullptr); plain values by value;
// an array column is a std::vector of the element holder.
//
// Expanding a list: a group header defines COLUMN_LIST and includes data/columns/DeclareColumns.inc,
// which declares for each ROW_BEGIN(Row, Parent) a struct `RowColumns` deriving from Parent with the
// columns in order and a static Reflect(ClassBuilder<Row>&). The row class itself is written by hand
// as `class Row : public RowColumns {}` so that queries can be added to it; a row class that
// registers more members declares its own REFLECTED(Row) and calls RowColumns::Reflect first.
// The group's .cpp defines COLUMN_LIST and includes data/columns/ReflectColumns.inc, which defines
// those Reflect functions (base first, then the columns in list order) and registers every row
// and table class at start-up.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "platform/engine/Math.h"

// Cell value types. Fields hold them by shared pointer, so a declaration is enough here; the .cpp
// that registers a column list includes their headers.
class TernaryBool;
class RandomInt;
class RandomFloat;
class StringIntPair;
class StringFloatPair;
class StringRandomIntPair;
class StringStringArray;
class StringStringIntPairArray;
class HDRColor;
class CustomPos;
class QuestionSet;
class ImagePath;
class AudioPath;
class VideoPath;
class PresetUnitSet;
class WarheadInfo;
class ControlPoint;
class TemporaryWeapon;
class ChainDamageChangeSetting;
class PlayerOffenceProperties;
class CardOffenceProperties;
class EnhanceUnitOffenceProperties;
class EnhanceUnitDefenceProperties;
class EnhancePlayerOffenceProperties;
class EnhanceCardOffenceProperties;
class SFXPlayer;
class SFXPlayerIntPair;
class RandomColor;
class CardRewardSetting;
class AddCardSetting;
class AddProfessionCardSetting;
class BuffAndStacks;
class EffectArray;
class EventTriggerEffects;
class EventReduceStacks;
class UIQuestionSet;
class SimpleMessageInfo;
class UIBillboardSet;

namespace column {
// Plain values.
using string_t = std::string;
using int_t = int;
using float_t = float;
using bool_t = bool;
using object_t = std::any;  // any value, kept as its cell text
using Color_t = platform::Color;
using Vector2_t = platform::Vector2;
using Vector3_t = platform::Vector3;
using Vector4_t = platform::Vector4;
using Rect_t = platform::Rect;
// Config values and translated strings.
using MyInt_t = std::shared_ptr<::MyInt>;
using MyFloat_t = std::shared_ptr<::MyFloat>;
using MyBool_t = std::shared_ptr<::MyBool>;
using MyString_t = std::shared_ptr<::MyString>;
using TranslatedString_t = std::shared_ptr<::TranslatedString>;
// Cell value types of the data core.
using TernaryBool_t = std::shared_ptr<::TernaryBool>;
using RandomInt_t = std::shared_ptr<::RandomInt>;
using RandomFloat_t = std::shared_ptr<::RandomFloat>;
using StringIntPair_t = std::shared_ptr<::StringIntPair>;
using StringFloatPair_t = std::shared_ptr<::StringFloatPair>;
using StringRandomIntPair_t = std::shared_ptr<::StringRandomIntPair>;
using StringStringArray_t = std::shared_ptr<::StringStringArray>;
using StringStringIntPairArray_t = std::shared_ptr<::StringStringIntPairArray>;
using HDRColor_t = std::shared_ptr<::HDRColor>;
using CustomPos_t = std::shared_ptr<::CustomPos>;
using QuestionSet_t = std::shared_ptr<::QuestionSet>;
using ImagePath_t = std::shared_ptr<::ImagePath>;
using AudioPath_t = std::shared_ptr<::AudioPath>;
using VideoPath_t = std::shared_ptr<::VideoPath>;
// Cell value types of the battlefield, units, presentation, cards, effects, front end and UI.
using PresetUnitSet_t = std::shared_ptr<::PresetUnitSet>;
using WarheadInfo_t = std::shared_ptr<::WarheadInfo>;
using ControlPoint_t = std::shared_ptr<::ControlPoint>;
using TemporaryWeapon_t = std::shared_ptr<::TemporaryWeapon>;
using ChainDamageChangeSetting_t = std::shared_ptr<::ChainDamageChangeSetting>;
using PlayerOffenceProperties_t = std::shared_ptr<::PlayerOffenceProperties>;
using CardOffenceProperties_t = std::shared_ptr<::CardOffenceProperties>;
using EnhanceUnitOffenceProperties_t = std::shared_ptr<::EnhanceUnitOffenceProperties>;
using EnhanceUnitDefenceProperties_t = std::shared_ptr<::EnhanceUnitDefenceProperties>;
using EnhancePlayerOffenceProperties_t = std::shared_ptr<::EnhancePlayerOffenceProperties>;
using EnhanceCardOffenceProperties_t = std::shared_ptr<::EnhanceCardOffenceProperties>;
using SFXPlayer_t = std::shared_ptr<::SFXPlayer>;
using SFXPlayerIntPair_t = std::shared_ptr<::SFXPlayerIntPair>;
using RandomColor_t = std::shared_ptr<::RandomColor>;
using CardRewardSetting_t = std::shared_ptr<::CardRewardSetting>;
using AddCardSetting_t = std::shared_ptr<::AddCardSetting>;
using AddProfessionCardSetting_t = std::shared_ptr<::AddProfessionCardSetting>;
using BuffAndStacks_t = std::shared_ptr<::BuffAndStacks>;
using EffectArray_t = std::shared_ptr<::EffectArray>;
using EventTriggerEffects_t = std::shared_ptr<::EventTriggerEffects>;
using EventReduceStacks_t = std::shared_ptr<::EventReduceStacks>;
using UIQuestionSet_t = std::shared_ptr<::UIQuestionSet>;
using SimpleMessageInfo_t = std::shared_ptr<::SimpleMessageInfo>;
using UIBillboardSet_t = std::shared_ptr<::UIBillboardSet>;
}  // namespace column

// The field type holding a cell of the column type T (a name from the lines above, without "_t").
#define COLUMN_TYPE(T) ::column::T##_t
