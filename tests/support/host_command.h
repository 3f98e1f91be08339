// Programs of the Unix host (X tools), started from a Windows test program.
#pragma once

#include <string>
#include <vector>

struct HostCommandResult {
  bool finished = false;  // false: it did not end within its time
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs the program (a Unix path) with its arguments and waits at most
// `seconds` for its end.
HostCommandResult RunHostCommand(const std::vector<std::string>& programAndArguments, int seconds = 30);
