#include "side_by_side.h"

#include <algorithm>

namespace {

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

std::vector<Cost> SideBySide(const CpuClock& clock, int rounds, const std::vector<Side>& sides) {
  for (const Side& side : sides) {
    if (side.prepare) side.prepare();
    side.run();
  }
  std::vector<std::vector<Cost>> samples(sides.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const std::size_t index = round % 2 == 0 ? i : sides.size() - 1 - i;
      if (sides[index].prepare) sides[index].prepare();
      const CpuReading before = clock.Now();
      sides[index].run();
      const CpuReading after = clock.Now();
      const double threadMs = after.threadMs - before.threadMs;
      const double serverMs = after.serverMs - before.serverMs;
      samples[index].push_back({after.wallMs - before.wallMs, threadMs, serverMs, threadMs + serverMs});
    }
  }
  std::vector<Cost> medians;
  for (const std::vector<Cost>& side : samples) {
    std::vector<double> wall, thread, server, cpu;
    for (const Cost& cost : side) {
      wall.push_back(cost.wallMs);
      thread.push_back(cost.threadMs);
      server.push_back(cost.serverMs);
      cpu.push_back(cost.cpuMs);
    }
    medians.push_back({Median(wall), Median(thread), Median(server), Median(cpu)});
  }
  return medians;
}
