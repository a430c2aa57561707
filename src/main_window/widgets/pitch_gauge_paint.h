// Paints the pitch gauge: the hub picture, the needle, the scale with its
// labels and the blade section, over a transparent canvas.
#pragma once

#include "model/window_main_state.h"

class QImage;
class QPainter;
class QPalette;

// Moves filtered_alpha one smoothing step toward the angle the pressure asks
// for, then draws at that angle. hub may be nullptr (the picture could not be
// loaded): everything else is drawn. dark selects the scale and label colour
// for a dark system appearance.
void PaintGauge(QPainter& g, int canvasHeight, double pression, const AlarmsSettings& settings,
                double& filtered_alpha, const QImage* hub, bool dark);

// Whether a palette shows light text on a dark window: the system's dark
// appearance, as far as Qt 6.4 tells it.
bool PaletteIsDark(const QPalette& palette);
