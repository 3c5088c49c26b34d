#pragma once

class Bitmap;

// Draws white streaks that rush outwards near the edges of a picture. `strength` runs from 0 to 1.
void DrawSpeedEffect(Bitmap& target, float strength);
