/*
 * Runs AnalyzeAsset's id checks for two switched-off services; without a channel asset nothing is
 * checked.
 */
#include "platform/analytics/AttributionAdapters.h"

#include "platform/analytics/AnalyzeInit.h"

void GDTActionTrackAdapter::Init() {
  if (const auto config = AnalyzeAsset::GetConfig()) config->CheckGDTAction();
}

void BDTrackAdapter::Init() {
  if (const auto config = AnalyzeAsset::GetConfig()) config->CheckBDAction();
}
