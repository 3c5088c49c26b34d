#pragma once

class BaseUserData;

ENUM(ERouteStatus, None, Find, OpenUp, Sign)

// The saved state of one travel route.
class RouteUserDataArgs {
 public:
  // The stories' observer hooks itself in to look for a main spot story when a route is found.
  static inline void (*onRouteFound)() = nullptr;

  RouteUserDataArgs() = default;
  explicit RouteUserDataArgs(std::string routeId) : m_RouteId(std::move(routeId)), m_SpotScoreValue(0) {}

  const std::string& routeId() const { return m_RouteId; }
  ERouteStatus status() const { return m_Status; }
  int64_t lv() const { return m_Lv; }
  bool isShowMainStory() const { return m_IsShowMainStory; }
  // A lost open-up game may not be tried again before this time.
  int64_t nextOpenUpTime() const { return m_NextOpenUpTime; }
  int64_t findTimeStamp() const { return m_FindTimeStamp; }
  // Levels lent to the route, by service id.
  const OrderedMap<std::string, int>& serviceProvideLv() const { return m_ServiceProvideLv; }

  // Both announce the change, and leave the saving to RouteUserData.
  void SetStatus(ERouteStatus status);
  void SetLv(int64_t level);
  void SetRouteIsShowMainStory() { m_IsShowMainStory = true; }
  void SetNextOpenUpTime(int64_t time);

  // After a load: takes `routeId`, its key, as its id, and brings its level within `maxLv` and its times within the
  // clock's `now`.
  void ClampLoaded(BaseUserData& record, const std::string& routeId, int64_t maxLv, int64_t now);
  // After a load, before ClampLoaded: a route whose status reads as never found although it has the time it was
  // found, which only finding it sets, lost its status to damage. It is found again, and signed with it when
  // `signsWhenFound` (it has no open-up rounds), as finding it did. A found route with a level, which only signing
  // gives, is signed whatever its status read.
  void KeepFound(BaseUserData& record, bool signsWhenFound);
  // For the record's KeepTimesBehind: the next open-up game comes at most its pause from now.
  void KeepTimesBehind(BaseUserData& record, const std::string& routeId, int64_t now);

  // The score follows SetLv, not the status, so that signing can tell how much it gained.
  int64_t spotScoreValue();
  void CaluteSpotScoreValue();

  void ListFields(auto& list) {
    list.Add("m_RouteId, m_Status, m_Lv, m_IsShowMainStory, m_NextOpenUpTime, m_FindTimeStamp, m_ServiceProvideLv",
             m_RouteId, m_Status, m_Lv, m_IsShowMainStory, m_NextOpenUpTime, m_FindTimeStamp, m_ServiceProvideLv);
    list.AddComputed("nextOpenUpTime", m_NextOpenUpTime);
  }

 private:
  std::string m_RouteId;
  ERouteStatus m_Status = ERouteStatus::None;
  int64_t m_Lv = 0;
  bool m_IsShowMainStory = false;
  int64_t m_NextOpenUpTime = 0;
  int64_t m_FindTimeStamp = 0;
  OrderedMap<std::string, int> m_ServiceProvideLv;
  std::optional<int64_t> m_SpotScoreValue;
};
