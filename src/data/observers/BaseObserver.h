#pragma once

// Something that watches the game for one run and acts on its own. Its work begins in its constructor, and its source
// file holds REGISTER_OBSERVER(Name, place); see GameObserverMgr.
class BaseObserver : public Object {
 public:
  // For work that must wait until the saved records have finished loading.
  virtual void Start() {}

  // Ends the run: Clear, after which none of the observer's listeners or Bind callbacks is called again.
  void Shutdown();
  // The registry holds a cleared observer until the next run has loaded its records, so an operation that others
  // call must do nothing while this is true.
  bool IsCleared() const { return m_IsCleared; }

 protected:
  // Stops the observer's timers and routines and empties its lists.
  virtual void Clear() = 0;

 private:
  bool m_IsCleared = false;
};
