// Throughput of the receiver on converter frames, and the cost of one
// raw-stream line after a short and after a long session.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "link/link_engine.h"
#include "support/fake_serial_connection.h"
#include "support/fake_link_view.h"
#include "support/frames.h"

namespace {

// The alarm timers are not what is measured.
class NoAlarmTimers : public AlarmTimers {
  void blink() override {}
  void inputVoltageAlarm(bool) override {}
};

void BM_ConverterFrames(benchmark::State& bs) {
  WindowMainState state;
  FakeSerialConnection serial;
  FakeLinkView view;
  view.rawTab = bs.range(0) != 0;
  Timer reception(10), emission(150);
  NoAlarmTimers alarms;
  LinkEngine engine(state, serial, view, LinkTimers{&reception, &emission}, alarms);
  const QByteArray frame = frames::converterFrame(480, 240, 100, 305, 100, 120);

  for (auto _ : bs) {
    serial.append(frame);
    engine.Update_RS485_State_Machine();
  }
  if (view.converterShows != static_cast<int>(bs.iterations())) bs.SkipWithError("frames were not all taken");
  bs.SetItemsProcessed(bs.iterations());
  bs.SetLabel(view.rawTab ? "raw stream tab shown" : "values tab shown");
}
BENCHMARK(BM_ConverterFrames)->Arg(1)->Arg(0);

void BM_RawStreamLine(benchmark::State& bs) {
  // Every iteration writes one line to a view that holds the given number of
  // earlier lines (the copy shares the text, so it costs next to nothing).
  RawStream filled;
  const QString line = QStringLiteral("erreur CRC : 34au lieu de 33");
  for (int64_t i = 0; i < bs.range(0); ++i) filled.addLine(line);
  for (auto _ : bs) {
    RawStream rs = filled;
    rs.addLine(line);
    benchmark::DoNotOptimize(rs.text().constData());
  }
  bs.SetItemsProcessed(bs.iterations());
  bs.counters["view_chars"] = static_cast<double>(filled.text().size());
}
BENCHMARK(BM_RawStreamLine)->ArgName("lines_before")->Arg(10)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
  // The transmit timer is armed on every converter frame; Qt timers need an application.
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
