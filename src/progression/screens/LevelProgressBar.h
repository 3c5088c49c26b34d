#pragma once

class Slider;

// Shows how far one of the agency's scores has come towards the next level. `score` and `span` both count from the
// present level's threshold; without a span, at the top level, the bar is full.
void ShowLevelProgress(const Ref<Slider>& slider, const Ref<Node>& fullMark, int64_t score, int64_t span, bool glide);
