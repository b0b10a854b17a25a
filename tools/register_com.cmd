@echo off
rem Registers DataCenter.dll as the in-process server of CLSID_DataCenter for
rem the current user (no administrator rights needed), so that a host can
rem create the data center with CoCreateInstance. The DLL's exports stay
rem DllGetClassObject and DllMain: COM calls DllGetClassObject itself.
rem
rem   register_com.cmd [options] C:\path\to\DataCenter.dll    register
rem   register_com.cmd [options] /u                           remove it
rem
rem Options, before the path:
rem   /machine          for every user of the machine (HKLM; run it as
rem                     administrator) instead of the current user only
rem   /reg:64 /reg:32   the 64-bit or the 32-bit registry view. Register the
rem                     x64 DLL in the 64-bit view and the x86 DLL in the
rem                     32-bit one: a host finds the DLL of its own kind.
rem                     (Windows shares one per-user class key between the
rem                     views: per user, register one of the two.)
rem
rem Wine's COM reads only the machine's classes, which is why the Windows
rem tests under Wine register with /machine.
setlocal
set ROOT=HKCU
set VIEW=
:options
if /i "%~1"=="/machine" (
  set ROOT=HKLM
  shift
  goto options
)
if /i "%~1"=="/reg:64" (
  set VIEW=/reg:64
  shift
  goto options
)
if /i "%~1"=="/reg:32" (
  set VIEW=/reg:32
  shift
  goto options
)
set KEY=%ROOT%\Software\Classes\CLSID\{16e20de3-f791-42f4-b2a0-f295c96a4c7c}
if /i "%~1"=="/u" (
  reg delete "%KEY%" /f %VIEW% >nul
  exit /b
)
if "%~1"=="" (
  echo usage: register_com.cmd [/machine] [/reg:64 ^| /reg:32] C:\path\to\DataCenter.dll ^| /u
  exit /b 2
)
reg add "%KEY%" /ve /d "DataCenter" /f %VIEW% >nul
if errorlevel 1 exit /b 1
reg add "%KEY%\InprocServer32" /ve /d "%~f1" /f %VIEW% >nul
if errorlevel 1 exit /b 1
rem One thread at a time: the data center takes no lock.
reg add "%KEY%\InprocServer32" /v ThreadingModel /d Apartment /f %VIEW% >nul
if errorlevel 1 exit /b 1
exit /b 0
