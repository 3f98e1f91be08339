/* An installer's caller as Visual C++ builds it for x86 (clang-cl, lld-link
   /safeseh, no C runtime): linked against the release's import libraries, it
   calls StartLocaliser with its command line and TOLVANEK_CheckIfNetworkPresent
   and prints their answers:
     StartLocaliser <result>
     TOLVANEK_CheckIfNetworkPresent <result> */
#include "meravint.h"
#include "tolvanek.h"

/* The few Win32 functions it needs, declared here: the Windows SDK's headers
   are not at hand. */
typedef void* HANDLE;
typedef unsigned long DWORD;
__declspec(dllimport) HANDLE __stdcall GetStdHandle(DWORD which);
__declspec(dllimport) int __stdcall WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written,
                                              void* overlapped);
__declspec(dllimport) char* __stdcall GetCommandLineA(void);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int status);

#define STD_OUTPUT_HANDLE ((DWORD)-11)

static void Print(const char* text) {
  DWORD length = 0;
  DWORD written = 0;
  while (text[length] != '\0') ++length;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, length, &written, 0);
}

static void PrintResult(const char* name, int result) {
  char digits[16];
  int at = (int)sizeof digits - 1;
  unsigned magnitude = result < 0 ? 0u - (unsigned)result : (unsigned)result;
  digits[at] = '\0';
  do {
    digits[--at] = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (result < 0) digits[--at] = '-';
  Print(name);
  Print(" ");
  Print(digits + at);
  Print("\n");
}

/* The command line without the program's own name. */
static const char* Arguments(const char* line) {
  if (*line == '"') {
    ++line;
    while (*line != '\0' && *line != '"') ++line;
    if (*line == '"') ++line;
  } else {
    while (*line != '\0' && *line != ' ') ++line;
  }
  while (*line == ' ') ++line;
  return line;
}

void __cdecl Start(void) {
  PrintResult("StartLocaliser", StartLocaliser(Arguments(GetCommandLineA())));
  PrintResult("TOLVANEK_CheckIfNetworkPresent", TOLVANEK_CheckIfNetworkPresent());
  ExitProcess(0);
}
