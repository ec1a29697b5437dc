#pragma once
// What every task of a computer side's tree shares: the side and its profile taken from the tree at
// start, a status the thinking step writes, and the thinking step itself, started on the first
// update and stopped when the task ends.
#include <memory>

#include "ai/AIBase.h"
#include "ai/AIVariables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Task.h"
#include "platform/engine/Routine.h"

class ItemConfigAI;
class Player;

template <class Base>
class AITask : public Base {
public:
    using TaskStatus = platform::bt::TaskStatus;
    static constexpr const char* ThinkingName = "Co_Thinking";

    SharedPlayer* Master = nullptr;
    SharedConfigAI* ConfigLine = nullptr;
    TaskStatus Status = TaskStatus::Running;
    bool IsThinking = false;

    void OnStart() override {
        Base::OnStart();
        auto* tree = this->Owner();
        Master = tree ? tree->template GetVariableAs<SharedPlayer>(AIBase::Master) : nullptr;
        ConfigLine = tree ? tree->template GetVariableAs<SharedConfigAI>(AIBase::AIConfig) : nullptr;
        Status = TaskStatus::Running;
        IsThinking = false;
    }
    TaskStatus OnUpdate() override {
        // A tree not booted for a side has nobody to think for.
        if (!Side() || !Profile()) return TaskStatus::Failure;
        if (!IsThinking) {
            IsThinking = true;
            this->StartTaskRoutine(ThinkingName, Co_Thinking());
        }
        return Status;
    }
    void OnEnd() override {
        if (IsThinking) {
            this->StopTaskRoutine(ThinkingName);
            IsThinking = false;
        }
        Base::OnEnd();
    }

    virtual platform::Routine Co_Thinking() = 0;

protected:
    Player* Side() const { return Master ? Master->Value : nullptr; }
    const std::shared_ptr<ItemConfigAI>& Profile() const {
        static const std::shared_ptr<ItemConfigAI> none;
        return ConfigLine ? ConfigLine->Value : none;
    }
    // Sets the answer, then waits one frame before the step ends.
    platform::Routine Co_Answer(bool isSuccess) {
        Status = isSuccess ? TaskStatus::Success : TaskStatus::Failure;
        co_await platform::NextFrame{};
    }
};
