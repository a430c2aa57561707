// The main window's two canvases and its version label: the gauge, the logo,
// and the label's text.
#include <QLabel>
#include <QPainter>

#include "main_window/widgets/logo_paint.h"
#include "main_window/widgets/pitch_gauge_paint.h"
#include "main_window/widgets/version_label.h"
#include "main_window/window_main.h"
#include "model/version_data.h"
#include "platform/shipped_files.h"

void WindowMain::CanvasProp_Paint(QWidget* canvas, QPainter& g) {
  PaintGauge(g, canvas->height(), state.hpu.Pression, state.alarms, state.gauge.filtered_alpha, MoyeuPicture(),
             PaletteIsDark(canvas->palette()));
}

void WindowMain::CanvasLogo_Paint(QWidget* canvas, QPainter& g) { PaintLogo(g, canvas->size(), LogoPicture()); }

void WindowMain::Label_Version_Open(QLabel* label) {
  label->setText(VersionLabelText(ProgramVersionData(), BuildDate()));
}
