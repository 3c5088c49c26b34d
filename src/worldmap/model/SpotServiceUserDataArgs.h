#pragma once

class BaseUserData;
class RouteUserDataArgs;

// The saved level of one service; 0 until it is signed.
class SpotServiceUserDataArgs {
 public:
  SpotServiceUserDataArgs() = default;
  explicit SpotServiceUserDataArgs(std::string serviceId) : m_SpotServiceId(std::move(serviceId)) {}

  const std::string& spotServiceId() const { return m_SpotServiceId; }
  int64_t lv() const { return m_Lv; }

  // Raises the service's skill and the sign bonus too. Pass the next level: every call adds that level's bonus.
  // Returns the routes that rose with the service, of which there are none as long as services lend no levels.
  std::vector<Shared<RouteUserDataArgs>> SetLv(int64_t level);

  // After a load: takes `serviceId`, its key, as its id, and brings its level within `maxLv`.
  void ClampLoaded(BaseUserData& record, const std::string& serviceId, int64_t maxLv);
  int64_t spotScoreValue();
  void CaluteSpotScoreValue();

 private:
  std::string m_SpotServiceId;
  int64_t m_Lv = 0;
  std::optional<int64_t> m_SpotScoreValue;
  FIELDS(m_SpotServiceId, m_Lv)
};
