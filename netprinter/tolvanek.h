/* TOLVANEK, the network printer library: tells the installer whether a network
   is present, and lets the user pick a network printer in the shell's browse
   dialog. Plain C (C89 and later, and C++); it needs no other header. */
#ifndef TOLVANEK_H
#define TOLVANEK_H

/* The DLL is 32-bit x86 only: a 64-bit process can't load it (LoadLibrary
   answers ERROR_BAD_EXE_FORMAT, 193), so a 64-bit build stops here. */
#if defined(_WIN64) || defined(_M_X64) || defined(_M_ARM64) || defined(__x86_64__) || defined(__aarch64__)
#error "TOLVANEK.DLL is a 32-bit x86 DLL: build this program for 32-bit x86 (Win32), not 64-bit"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The window type of windows.h (HWND, with STRICT as it is by default), named
   here so that this header stands alone. */
struct HWND__;

/* 0 when the networking layer reports that no network is present or started;
   1 otherwise. */
int __cdecl TOLVANEK_CheckIfNetworkPresent(void);
typedef int(__cdecl* TOLVANEK_CheckIfNetworkPresentFn)(void);

/* The results of TOLVANEK_LookForNetworkPrinters, by where it stopped. */
#define TOLVANEK_PRINTER_CHOSEN 0
#define TOLVANEK_DIALOG_NOT_SHOWN (-1)
/* The name of -1 from when an allocator missing was its only cause. */
#define TOLVANEK_ALLOCATOR_NOT_OBTAINED TOLVANEK_DIALOG_NOT_SHOWN
#define TOLVANEK_NOTHING_CHOSEN (-2)
#define TOLVANEK_PRINTER_NOT_OPENED (-3)
#define TOLVANEK_INFORMATION_NOT_OBTAINED (-4)

/* Shows the printer browse dialog owned by hwndOwner. lpszServerName and
   lpszPortName hold at least MAX_PATH (260) characters each. The dialog needs
   a single-threaded apartment: a thread without one gets one for the call
   (CoInitializeEx, undone before the call returns), a thread that has one keeps
   it as it is, and a thread of the multithreaded apartment, which can't become
   single-threaded, is refused. Results:
    0  the chosen printer's server name and port name (or its path when it has
       no port name) were written;
   -1  no dialog was shown: a buffer is null, the calling thread is in the
       multithreaded apartment, or the shell allocator was not obtained;
   -2  nothing was chosen or the choice gave no path (after a message box);
   -3  the printer did not open: "" and the printer path were written;
   -4  its information was not obtained or its names do not fit.
   Only the results 0 and -3 write the buffers. */
int __cdecl TOLVANEK_LookForNetworkPrinters(struct HWND__* hwndOwner, char* lpszServerName, char* lpszPortName);
typedef int(__cdecl* TOLVANEK_LookForNetworkPrintersFn)(struct HWND__* hwndOwner, char* lpszServerName,
                                                        char* lpszPortName);

#ifdef __cplusplus
}
#endif

#endif /* TOLVANEK_H */
