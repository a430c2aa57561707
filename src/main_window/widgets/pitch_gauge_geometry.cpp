/*
 * Computes the pitch gauge's layout and needle motion as plain numbers. GaugeGeometryFor sizes the
 * scale from the canvas height alone. GaugeTargetAngle turns the pressure into an angle between
 * the LOW and HIGH ends. SmoothedGaugeAngle moves the stored angle toward that target on each
 * call, and the needle end and the blade section are then placed at the resulting angle. The blade
 * is made of two Bézier curves built in a 100-long shape frame, then mapped onto the canvas by one
 * transform.
 */
#include "main_window/widgets/pitch_gauge_geometry.h"

#include <QTransform>
#include <cmath>

namespace {

constexpr int kCurveSegments = 12;
// The blade's shape is drawn 100 long, then scaled to the blade length.
constexpr double kShapeLength = 100.0;
// This is the relative gap, measured against the averaged angle, beyond which the needle jumps
// straight to the target.
constexpr double kJumpThreshold = 0.3;

QPolygonF CurvePoints(const QPointF& c1, const QPointF* c2) {
  const QPointF p0(0, 0);
  const QPointF p3(kShapeLength, 0);
  QPolygonF points;
  for (int i = 0; i <= kCurveSegments; ++i) {
    // t runs from 0 to 1 in 12 equal steps, which gives 13 points including both ends of the
    // chord.
    const double t = double(i) / kCurveSegments;
    const double u = 1 - t;
    if (c2)
      points << u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * *c2 + t * t * t * p3;
    else
      points << u * u * p0 + 2 * u * t * c1 + t * t * p3;
  }
  return points;
}

}  // namespace

GaugeGeometry GaugeGeometryFor(int canvasHeight) {
  GaugeGeometry g;
  // For example, a canvas 100 high gives L = 47 and y0 = 90, ten pixels above the bottom.
  g.L = (canvasHeight - kGaugeHubY) - 10;
  g.y0 = kGaugeHubY + g.L;
  g.x30 = kGaugeHubX + std::tan(kGaugeLowAngle) * g.L;
  g.x66 = kGaugeHubX + std::tan(kGaugeHighAngle) * g.L;
  // Four equal intervals between the ends leave room for three inner ticks.
  g.step = (g.x66 - g.x30) / 4;
  g.highLabelX = g.x66 + 8;
  g.labelBaseline = canvasHeight - 2;
  return g;
}

double GaugeTargetAngle(double pression, double ValeurHautePression, int64_t ValeurModeCalage) {
  // Full pressure adds 36 gauge degrees, the span from 30 to 66. Mode 0 rises from LOW and any
  // other mode falls from HIGH. For example, half pressure in mode 0 gives 48 × 0.01745 ≈ 0.838.
  const double ratio = (36 * pression) / ValeurHautePression;
  return ValeurModeCalage == 0 ? (30 + ratio) * kDegToRad : (66 - ratio) * kDegToRad;
}

double SmoothedGaugeAngle(double filtered_alpha, double alpha_target) {
  if (!std::isfinite(alpha_target)) return filtered_alpha;
  const double averaged = (4 * filtered_alpha + alpha_target) / 5;
  // For example, moving from 0.6 toward 1.0 averages to 0.68. Since 1 − 1.0/0.68 ≈ −0.47, which is
  // beyond 0.3, the needle jumps straight to 1.0.
  if (std::abs(1 - alpha_target / averaged) > kJumpThreshold) return alpha_target;
  return averaged;
}

bool GaugeNeedleSettled(double filtered_alpha, double alpha_target) {
  // This is an exact comparison of doubles: the needle counts as settled only once a step no
  // longer changes the stored value.
  return SmoothedGaugeAngle(filtered_alpha, alpha_target) == filtered_alpha;
}

QPointF GaugeNeedleLowerEnd(double a, const GaugeGeometry& geometry) {
  return {kGaugeHubX + std::tan(a) * geometry.L, kGaugeHubY + geometry.L};
}

GaugeBladeSection GaugeBladeSectionAt(double a) {
  // The chord runs along the needle, centred on the hub: the shape's origin
  // goes half a blade before the centre, and the shape turns clockwise on screen.
  const double half = kGaugeBladeLength / 2;
  QTransform place;
  place.translate(kGaugeHubX - std::sin(a) * half, kGaugeHubY - std::cos(a) * half);
  place.rotateRadians(kGaugeQuarterTurn - a);
  place.scale(kGaugeBladeLength / kShapeLength, kGaugeBladeLength / kShapeLength);

  // These control points are in the 100-long shape frame; their negative and positive y values
  // make the two curves bulge to opposite sides of the chord.
  const QPointF cubic1(2, -13), cubic2(67, -22), quadratic(6, 10);
  return {place.map(CurvePoints(cubic1, &cubic2)), place.map(CurvePoints(quadratic, nullptr))};
}
