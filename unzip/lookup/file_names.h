// Names as the ANSI file functions read them: in their code page (the ANSI one
// unless the process chose the OEM one), with invalid characters not refused.
#pragma once

#include <windows.h>

#include "heap_array.h"

enum class FileText { kConverted, kNoSuchText, kOutOfMemory };

FileText WidenInFileCodePage(const char* text, HeapArray<wchar_t>* wide);

// Whether Windows opens a device for the file name passed to the ANSI file
// functions: COM¹ is "COM\xB9" in code page 1252 and another name in 1250.
// kNoSuchText: a name without a character (not a device).
FileText NamesDevice(const char* fileName, bool* device);
