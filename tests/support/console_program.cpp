#include "console_program.h"

namespace {

// A pipe whose writing end the child inherits.
bool InheritedPipe(HANDLE& reading, HANDLE& writing) {
  SECURITY_ATTRIBUTES inheritable = {sizeof inheritable, nullptr, TRUE};
  if (!CreatePipe(&reading, &writing, &inheritable, 0)) return false;
  SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
  return true;
}

// What the ended child left in the pipe. Not read to its end: a process that
// the child started (Wine's desktop, for its first window) may hold the
// writing end long after the child is gone.
std::string ReadWhatIsThere(HANDLE pipe) {
  std::string text;
  char chunk[4096];
  DWORD waiting = 0;
  DWORD read = 0;
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0 &&
         ReadFile(pipe, chunk, waiting < sizeof chunk ? waiting : sizeof chunk, &read, nullptr) && read > 0) {
    text.append(chunk, read);
  }
  return text;
}

void Close(HANDLE& handle) {
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
}

}  // namespace

ConsoleProgram::ConsoleProgram(const std::string& program, const std::string& arguments) {
  HANDLE outputEnd = nullptr;
  HANDLE errorsEnd = nullptr;
  if (!InheritedPipe(output_, outputEnd)) return;
  if (!InheritedPipe(errors_, errorsEnd)) {
    CloseHandle(outputEnd);
    return;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = outputEnd;
  startup.hStdError = errorsEnd;
  std::string commandLine = "\"" + program + "\" " + arguments;
  PROCESS_INFORMATION child = {};
  if (CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child)) {
    process_ = child.hProcess;
    CloseHandle(child.hThread);
  }
  CloseHandle(outputEnd);
  CloseHandle(errorsEnd);
}

ConsoleProgram::~ConsoleProgram() {
  if (process_ != nullptr) TerminateProcess(process_, 1);
  Close(process_);
  Close(output_);
  Close(errors_);
}

ProgramRun ConsoleProgram::Finish(DWORD milliseconds) {
  ProgramRun run;
  if (process_ == nullptr) return run;
  run.ended = WaitForSingleObject(process_, milliseconds) == WAIT_OBJECT_0;
  if (!run.ended) TerminateProcess(process_, 1);
  WaitForSingleObject(process_, INFINITE);
  GetExitCodeProcess(process_, &run.exitStatus);
  run.output = ReadWhatIsThere(output_);
  run.errors = ReadWhatIsThere(errors_);
  Close(process_);
  return run;
}
