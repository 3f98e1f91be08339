/* MERAVINT, the driver localiser: installs a driver's language-specific files
   from the zip archives of the installation medium. Plain C (C89 and later, and
   C++); it needs no other header. */
#ifndef MERAVINT_H
#define MERAVINT_H

/* The DLL is 32-bit x86 only: a 64-bit process can't load it (LoadLibrary
   answers ERROR_BAD_EXE_FORMAT, 193), so a 64-bit build stops here. */
#if defined(_WIN64) || defined(_M_X64) || defined(_M_ARM64) || defined(__x86_64__) || defined(__aarch64__)
#error "MERAVINT.DLL is a 32-bit x86 DLL: build this program for 32-bit x86 (Win32), not 64-bit"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* argumentString: "section,script folder,archive folder,installation folder".
   0 when the unzip library beside the script was bound and the section worked
   through; -1 when it could not be bound, when the arguments are not four
   fields that fit (a null pointer included), or at once, changing nothing, when
   another call is still in progress: calls must not overlap. */
int __cdecl StartLocaliser(const char* argumentString);
/* StartLocaliser as GetProcAddress gives it to an installer that loads
   MERAVINT.DLL by name. */
typedef int(__cdecl* StartLocaliserFn)(const char* argumentString);

#ifdef __cplusplus
}
#endif

#endif /* MERAVINT_H */
