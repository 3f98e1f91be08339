// Where a report is written: a console gets it as Unicode, so that every name
// shows right whatever code page the console shows (cmd.exe's is the OEM one);
// a file or a pipe gets the report's own bytes, unchanged.
#pragma once

#include <cstdio>
#include <string>

enum class ReportEncoding { kAnsiCodePage, kUtf8 };

void WriteReport(std::FILE* stream, const std::string& report, ReportEncoding encoding);
