// A Windows program run as a child process of the test, with its output and
// error output captured.
#pragma once

#include <windows.h>

#include <string>

struct ProgramRun {
  bool ended = false;  // false: it was still running at the deadline and was stopped
  DWORD exitStatus = 0;
  std::string output;
  std::string errors;
};

class ConsoleProgram {
 public:
  // Starts the program (a Windows path) with the arguments.
  ConsoleProgram(const std::string& program, const std::string& arguments);
  ~ConsoleProgram();
  ConsoleProgram(const ConsoleProgram&) = delete;
  ConsoleProgram& operator=(const ConsoleProgram&) = delete;

  bool started() const { return process_ != nullptr; }
  // Waits for the end at most this long, then stops the program.
  ProgramRun Finish(DWORD milliseconds);

 private:
  HANDLE process_ = nullptr;
  HANDLE output_ = nullptr;
  HANDLE errors_ = nullptr;
};
