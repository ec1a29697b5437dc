/*
 * Names a task's states; parents use Inactive for no result yet.
 */
#pragma once

namespace platform::bt {

enum class TaskStatus { Inactive, Running, Success, Failure };

const char* TaskStatusName(TaskStatus status);

}  // namespace platform::bt
