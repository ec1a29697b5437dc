/*
 * Converts dates, integer-keyed maps and maps of mixed values to JSON and back, and measures the
 * time between two dates. These types have no Visit list, so each Write and its ReadNew must be
 * kept in step by hand. The readers build a new value and return nullopt at the first part they
 * cannot accept, so a caller never receives a partly read map.
 */
#include "save/SaveRecords.h"

#include <chrono>
#include <cstdio>

#include "platform/text/Format.h"

namespace platform {

// Pads each part with zeros to a fixed width, so month 3, day 5 and millisecond 45 come out as
// "03", "05" and "045".
JsonNode KvSerializer<LocalDateTime>::Write(const LocalDateTime& v) {
    return JsonNode(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", v.year, v.month, v.day, v.hour,
                                v.minute, v.second, v.millisecond));
}

std::optional<LocalDateTime> KvSerializer<LocalDateTime>::ReadNew(const JsonNode& n) {
    if (!n.IsString()) return std::nullopt;
    const std::string text = n.AsString();
    LocalDateTime v;
    char t = 0, dot = 0;
    int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c%3d", &v.year, &v.month, &v.day, &t,
                           &v.hour, &v.minute, &v.second, &dot, &v.millisecond);
    // The two separators are read as characters and count towards the 9. A space in place of the
    // 'T' would still give 9, hence the separate checks.
    if (read != 9 || t != 'T' || dot != '.') return std::nullopt;
    // Second 60 is let through, as in a leap second; MinutesBetween then counts 12:00:60 as
    // 12:01:00.
    if (v.month < 1 || v.month > 12 || v.day < 1 || v.day > 31 || v.hour > 23 || v.minute > 59 ||
        v.second > 60)
        return std::nullopt;
    return v;
}

JsonNode KvSerializer<std::map<int, int>>::Write(const std::map<int, int>& values) {
    JsonNode object = JsonNode::Object();
    // JSON member names are text, so the key 12 is stored as "12".
    for (const auto& [key, v] : values) object.Set(fmt::format("{}", key), JsonNode(v));
    return object;
}

std::optional<std::map<int, int>> KvSerializer<std::map<int, int>>::ReadNew(const JsonNode& n) {
    if (!n.IsObject()) return std::nullopt;
    std::map<int, int> values;
    for (auto [key, item] : n.Members()) {
        // Parses the member name as a JSON value of its own, which turns "12" back into the number
        // 12. A name that gives no int fails the whole map.
        auto k = KvReadNew<int>(JsonNode::Parse(key).root);
        auto v = KvReadNew<int>(item);
        if (!k || !v) return std::nullopt;
        values[*k] = *v;
    }
    return values;
}

JsonNode KvSerializer<std::map<std::string, std::any>>::Write(const std::map<std::string, std::any>& values) {
    JsonNode object = JsonNode::Object();
    for (const auto& [key, v] : values) {
        // The pointer form of any_cast matches the exact type and gives null otherwise, so a long
        // or a const char* falls through every test and its key is left out.
        if (const auto* b = std::any_cast<bool>(&v))
            object.Set(key, JsonNode(*b));
        else if (const auto* i = std::any_cast<int>(&v))
            object.Set(key, JsonNode(*i));
        else if (const auto* f = std::any_cast<float>(&v))
            object.Set(key, JsonNode(*f));
        else if (const auto* d = std::any_cast<double>(&v))
            object.Set(key, JsonNode(*d));
        else if (const auto* s = std::any_cast<std::string>(&v))
            object.Set(key, JsonNode(*s));
    }
    return object;
}

std::optional<std::map<std::string, std::any>> KvSerializer<std::map<std::string, std::any>>::ReadNew(
    const JsonNode& n) {
    if (!n.IsObject()) return std::nullopt;
    std::map<std::string, std::any> values;
    for (auto [key, item] : n.Members()) {
        // The held type follows the JSON kind, not the type that was saved. GetData passes the
        // value through CellConvert for that reason of mixed types. A null, array or object member
        // fails the whole read.
        if (item.IsBool())
            values[std::string(key)] = item.AsBool();
        else if (item.IsInt())
            values[std::string(key)] = item.AsInt();
        else if (item.IsFloat())
            values[std::string(key)] = item.AsFloat();
        else if (item.IsString())
            values[std::string(key)] = item.AsString();
        else
            return std::nullopt;
    }
    return values;
}

}  // namespace platform

// Negative when `to` is the earlier date. Both are taken as plain calendar times, with no time
// zone or clock-change correction.
double MinutesBetween(const platform::LocalDateTime& from, const platform::LocalDateTime& to) {
    using namespace std::chrono;
    auto stamp = [](const platform::LocalDateTime& t) {
        sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)};
        return day + hours{t.hour} + minutes{t.minute} + seconds{t.second} + milliseconds{t.millisecond};
    };
    // Counting in floating-point units of 60 seconds keeps the fraction: 23:59:30 to 00:01:00 the
    // next day is 90000 ms, giving 1.5.
    return duration<double, std::ratio<60>>(stamp(to) - stamp(from)).count();
}
