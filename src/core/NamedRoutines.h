#pragma once

#include "engine/Engine.h"

// The routines that one component runs under a name, so that they can be stopped without its unnamed ones.
class NamedRoutines {
 public:
  explicit NamedRoutines(Component& host) : m_Host(host) {}

  void Start(const std::string& name, Routine routine);
  void Stop(const std::string& name);
  void StopWithPrefix(const std::string& prefix);

 private:
  Component& m_Host;
  std::set<std::string> m_Names;
};

// Routines that wait, in scaled seconds or for one frame, and then call the action.
Routine CallAfterSeconds(float seconds, Action<> action);
Routine CallNextFrame(Action<> action);
