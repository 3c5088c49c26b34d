/*
 * Keeps a bounded log of events in memory, each merged with the properties the source gives at
 * that moment, and nothing before the first Start.
 */
#include "platform/analytics/AnalyticsServices.h"

void AnalyticsRecorder::Track(const std::string& name, const AnalyticsProperties& properties) {
  if (startedAppIds.empty()) return;
  Record record{name, m_Source ? m_Source() : AnalyticsProperties()};
  // The event's own value wins over a source property with the same key.
  for (const auto& [key, value] : properties) record.properties[key] = value;
  if (events.size() == kKeptEvents) events.pop_front();
  events.push_back(std::move(record));
}

void AnalyticsRecorder::SetUserProperties(const AnalyticsProperties& properties, bool once) {
  for (const auto& [key, value] : properties) {
    if (!once || !userProperties.contains(key)) userProperties[key] = value;
  }
}
