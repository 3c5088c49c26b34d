#pragma once

#include <compare>
#include <string>
#include <string_view>

// An event of MEventCentre, whatever it carries: its number and its name. Events are told apart by their number.
class EventId {
 public:
  constexpr EventId(int number, std::string_view name) : m_Number(number), m_Name(name) {}

  constexpr int Number() const { return m_Number; }
  constexpr std::string_view Name() const { return m_Name; }
  std::string ToString() const { return std::string(m_Name); }

  friend constexpr bool operator==(const EventId& a, const EventId& b) { return a.m_Number == b.m_Number; }
  friend constexpr auto operator<=>(const EventId& a, const EventId& b) { return a.m_Number <=> b.m_Number; }

 private:
  int m_Number;
  std::string_view m_Name;
};

// An event that carries a Payload, or nothing for void. The bus takes only listeners and payloads of that type.
// Each feature declares its own events in `namespace MEventType`, in the range of numbers it owns:
//
//   namespace MEventType {
//   inline constexpr EventOf<OnCommonStringArgs> OnNewMailArgs{7020, "OnNewMailArgs"};
//   }
template <class Payload = void>
class EventOf : public EventId {
 public:
  using Args = Payload;
  using EventId::EventId;
};
