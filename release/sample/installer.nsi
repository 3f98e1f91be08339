; A sample installer for NSIS 3 (Unicode): it carries the sample medium and
; DUNZIP32.DLL, unpacks them into $PLUGINSDIR, asks TOLVANEK whether a network
; is present and has MERAVINT install the driver's files for the user's
; language into $INSTDIR. Build it in the release's sample folder:
;   makensis installer.nsi
; and run it, unattended if you like: sample-setup.exe /S /D=C:\Sample Driver
; (/D= last and unquoted). See doc/integration.md, "NSIS".
Unicode true
Name "Sample printer driver"
OutFile "sample-setup.exe"
InstallDir "$PROGRAMFILES\Sample Printer Driver"
RequestExecutionLevel admin
ShowInstDetails show

!include LogicLib.nsh

Page directory
Page instfiles

Section "Driver"
  ; StartLocaliser leaves the current directory at the medium's folder: note
  ; where it was, to come back.
  System::Call 'kernel32::GetCurrentDirectory(i ${NSIS_MAX_STRLEN}, t .r8)'

  InitPluginsDir
  SetOutPath "$PLUGINSDIR"
  File "..\bin\MERAVINT.DLL"
  File "..\bin\TOLVANEK.DLL"
  ; The medium: the script, its archives and the unzip library beside them.
  SetOutPath "$PLUGINSDIR\medium"
  File "MERAVINT.INI"
  File "DRIVER.ZIP"
  File "EXTRAS.ZIP"
  File "..\bin\DUNZIP32.DLL"

  ; NSIS 3 looks for a DLL named without a folder only in the system folder:
  ; name each by its full path. ?c: cdecl; ?u: unloaded after the call.
  System::Call '$PLUGINSDIR\TOLVANEK.DLL::TOLVANEK_CheckIfNetworkPresent() i.r1 ?cu'
  ${If} $1 == 1
    DetailPrint "A network is present."
  ${ElseIf} $1 == 0
    DetailPrint "No network is present."
  ${Else}
    DetailPrint "TOLVANEK.DLL could not be called ($1)."
  ${EndIf}

  ; The localiser installs into an existing folder only.
  CreateDirectory "$INSTDIR"
  System::Call '$PLUGINSDIR\MERAVINT.DLL::StartLocaliser(m "Printer,$PLUGINSDIR\medium,$PLUGINSDIR\medium,$INSTDIR") i.r0 ?cu'

  ; Back out of $PLUGINSDIR, which NSIS can remove at the end only when no
  ; process has its current directory inside it.
  System::Call 'kernel32::SetCurrentDirectory(t r8)'

  ${If} $0 != 0
    MessageBox MB_OK|MB_ICONSTOP "The driver's files could not be installed (StartLocaliser answered $0)." /SD IDOK
    Abort
  ${EndIf}
  DetailPrint "The driver's files are in $INSTDIR."
SectionEnd
