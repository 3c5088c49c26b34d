#pragma once

#include "progression/model/IActionCondition.h"

// Turns the goal of one table row into event listeners and a progress number. Where the progress is kept and what
// reaching the goal does is up to the subclass; see ProgressBindings.h.
class BaseActionConditionObsever : public Object {
 public:
  explicit BaseActionConditionObsever(std::string observeId) : m_ObserveID(std::move(observeId)) {}

  // The goal in words: the text of `formatKey`, filled with the target and the name of whatever the row names.
  // Empty when that cannot be found.
  static std::string ConvertToString(const IActionCondition& goal, const std::string& formatKey);

  const std::string& _ObserveID() const { return m_ObserveID; }

  // Subscribes, once in the observer's life. A goal that reads a total or a state may be reached at once.
  void Init();
  // No event reaches the observer afterwards, not even one that is being delivered.
  void DisInit();

  virtual bool CheckProgress() = 0;
  virtual void AddProgress(int64_t delta) = 0;
  virtual void SetProgress(int64_t value) = 0;

 protected:
  // Null when the row or its saved entry is missing.
  virtual Shared<IActionCondition> FindGoal() = 0;

 private:
  void InitObsever();

  std::string m_ObserveID;
  bool _Inited = false;
};
