#include "platform/bt/Composites.h"

namespace platform::bt {

bool Sequence::CanExecute() const {
    return m_index < static_cast<int>(Children.size()) && m_last != TaskStatus::Failure;
}
void Sequence::OnChildExecuted(TaskStatus childStatus) {
    m_last = childStatus;
    ++m_index;
}
void Sequence::OnConditionalAbort(int childIndex) {
    m_index = childIndex;
    m_last = TaskStatus::Inactive;
}
TaskStatus Sequence::OverrideStatus(TaskStatus last) const {
    return last == TaskStatus::Failure ? TaskStatus::Failure : TaskStatus::Success;
}
void Sequence::OnEnd() {
    m_index = 0;
    m_last = TaskStatus::Inactive;
}

bool Selector::CanExecute() const {
    return m_index < static_cast<int>(Children.size()) && m_last != TaskStatus::Success;
}
void Selector::OnChildExecuted(TaskStatus childStatus) {
    m_last = childStatus;
    ++m_index;
}
void Selector::OnConditionalAbort(int childIndex) {
    m_index = childIndex;
    m_last = TaskStatus::Inactive;
}
TaskStatus Selector::OverrideStatus(TaskStatus last) const {
    return last == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Failure;
}
void Selector::OnEnd() {
    m_index = 0;
    m_last = TaskStatus::Inactive;
}

TaskStatus Inverter::OverrideStatus(TaskStatus last) const {
    if (last == TaskStatus::Success) return TaskStatus::Failure;
    if (last == TaskStatus::Failure) return TaskStatus::Success;
    return last;
}

}  // namespace platform::bt
