#pragma once

#include "characters/nodes/FSMSystem.h"
#include "hall/model/AssistantCfgs.h"

// Putting hired assistants to work in the hall.
namespace HallStaff {

EAssistantFSMID WorkStateOf(EAssistantJob job);
// None for an id without a row, or a row without a job.
std::optional<EAssistantJob> JobOf(const std::string& assistantId);

// The assistant appears at a point of the hall and starts its job. Empty when it is not hired.
Ref<AssistantNode> Bring(const std::string& assistantId, const Ref<Node>& point);
// For the jobs with a single post, which goes to the job's first row.
Ref<AssistantNode> BringFirstOf(EAssistantJob job, const Ref<Node>& point);

}  // namespace HallStaff
