/*
 * Turns an event value into its name through a switch generated from the event list.
 */
#include "effects/EBuffEventsName.h"

#include <string>

std::string ToString(EBuffEventsName name) {
    switch (name) {
#define BUFF_EVENT_CASE(event, value) \
    case EBuffEventsName::event: return #event;
        BUFF_EVENT_NAMES(BUFF_EVENT_CASE)
#undef BUFF_EVENT_CASE
    }
    return std::to_string(static_cast<int>(name));
}
