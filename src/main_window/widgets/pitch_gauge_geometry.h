// The pitch gauge as numbers: where the needle, the scale, the labels and the
// blade section go on a canvas of a given height, and how the needle's angle
// follows the oil pressure. Nothing here draws.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <cstdint>

// Angles in radians, lengths in canvas pixels, y growing downward. The
// constants are the gauge's own, kept as they are (0.01745 is not pi/180).
constexpr double kDegToRad = 0.01745;
constexpr double kGaugeLowAngle = 0.5235;   // 30 gauge degrees: the "LOW" end
constexpr double kGaugeHighAngle = 1.1517;  // 66 gauge degrees: the "HIGH" end
constexpr double kGaugeQuarterTurn = 1.5705;
constexpr double kGaugeHubX = 75.0;
constexpr double kGaugeHubY = 43.0;
constexpr double kGaugeBladeLength = 70.0;
// The hub picture is drawn at this scale from (-18, -20).
constexpr double kGaugeHubPictureScale = 0.51;
constexpr double kGaugeHubPictureX = -18.0;
constexpr double kGaugeHubPictureY = -20.0;

struct GaugeGeometry {
  double L = 0;              // vertical distance from the hub centre to the scale
  double y0 = 0;             // the scale line
  double x30 = 0;            // the scale's "LOW" end
  double x66 = 0;            // the scale's "HIGH" end
  double step = 0;           // between the scale's ticks
  double highLabelX = 0;     // left end of "HIGH"
  double labelBaseline = 0;  // baseline of both labels
};

// The canvas width plays no part.
GaugeGeometry GaugeGeometryFor(int canvasHeight);

// The angle the pressure asks for. Not a finite number when the full-stroke
// pressure is 0 or the pressure itself is not a number.
double GaugeTargetAngle(double pression, double ValeurHautePression, int64_t ValeurModeCalage);

// One smoothing step from filtered_alpha toward the target: a fifth of the way,
// or all of it when the target is far off. A target that is not a finite
// number keeps the angle, so the needle comes back once the setting is mended.
double SmoothedGaugeAngle(double filtered_alpha, double alpha_target);

// Whether a smoothing step would leave filtered_alpha as it is: the needle has
// settled, and a paint would draw again the picture the last paint drew.
bool GaugeNeedleSettled(double filtered_alpha, double alpha_target);

// The needle's lower end, on the scale line.
QPointF GaugeNeedleLowerEnd(double a, const GaugeGeometry& geometry);

// The blade section at angle a, in canvas coordinates: two curves of 12
// segments (13 points) from one end of the chord to the other, bulging to
// opposite sides of it.
struct GaugeBladeSection {
  QPolygonF cubic;
  QPolygonF quadratic;
};
GaugeBladeSection GaugeBladeSectionAt(double a);
