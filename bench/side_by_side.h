// Runs the sides of one comparison in the same process, alternating their order
// round by round (A B C, then C B A), and keeps the median of every measure.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "cpu_clock.h"

struct Cost {
  double wallMs;
  double threadMs;
  double serverMs;
  double cpuMs;  // thread and server together
};

struct Side {
  Side(std::function<void()> measured, std::function<void()> before = {})
      : run(std::move(measured)), prepare(std::move(before)) {}

  std::function<void()> run;
  // Before every run, not measured (for example to empty a cache); may be empty.
  std::function<void()> prepare;
};

// One warm-up run of every side, then rounds measured runs; the medians per side.
std::vector<Cost> SideBySide(const CpuClock& clock, int rounds, const std::vector<Side>& sides);
