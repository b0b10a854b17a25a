@echo off
rem Registers DataCenter.dll as the in-process server of CLSID_DataCenter, so
rem that a host can create the data center with CoCreateInstance. The DLL's
rem exports stay DllGetClassObject and DllMain: COM calls DllGetClassObject
rem itself. Keep LogModule.dll beside DataCenter.dll: COM loads the DLL with
rem its own folder searched for what it needs.
rem
rem   register_com.cmd [options] "C:\path\to\DataCenter.dll"   register
rem   register_com.cmd [options] /u                            remove it
rem
rem Quote a path that holds spaces. A path that names no file, or a path
rem split by unquoted spaces, is refused with exit code 2.
rem
rem Options, before the path:
rem   /machine          for every user of the machine (HKLM; run it as
rem                     administrator) instead of the current user (HKCU)
rem   /reg:64 /reg:32   the 64-bit or the 32-bit registry view. With /machine
rem                     the default is the 64-bit view on 64-bit Windows:
rem                     give /reg:32 for the x86 DLL, so that 32-bit hosts
rem                     find it. Per user, Windows shares one class key
rem                     between the views: register one of the two DLLs.
rem
rem Wine's COM reads only the machine's classes: under Wine register with
rem /machine (and /reg:32 for the x86 DLL).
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
rem For the machine, with no view given: the 64-bit view on 64-bit Windows.
rem (Plain gotos: Wine's cmd misreads an if nested in an if block.)
if not "%VIEW%"=="" goto view_chosen
if /i not "%ROOT%"=="HKLM" goto view_chosen
if /i "%PROCESSOR_ARCHITECTURE%"=="AMD64" set VIEW=/reg:64
if /i "%PROCESSOR_ARCHITECTURE%"=="ARM64" set VIEW=/reg:64
if defined PROCESSOR_ARCHITEW6432 set VIEW=/reg:64
:view_chosen
set KEY=%ROOT%\Software\Classes\CLSID\{16e20de3-f791-42f4-b2a0-f295c96a4c7c}
if /i "%~1"=="/u" (
  reg delete "%KEY%" /f %VIEW% >nul
  exit /b
)
if "%~1"=="" (
  echo usage: register_com.cmd [/machine] [/reg:64 ^| /reg:32] "C:\path\to\DataCenter.dll" ^| /u
  exit /b 2
)
if not "%~2"=="" (
  echo register_com.cmd: more than one path after the options: quote a path that holds spaces, as in "C:\Program Files\Host\DataCenter.dll" 1>&2
  exit /b 2
)
if not exist "%~f1" (
  echo register_com.cmd: "%~f1" does not exist 1>&2
  exit /b 2
)
reg add "%KEY%" /ve /d "DataCenter" /f %VIEW% >nul
if errorlevel 1 exit /b 1
reg add "%KEY%\InprocServer32" /ve /d "%~f1" /f %VIEW% >nul
if errorlevel 1 exit /b 1
rem One thread at a time: the data center takes no lock.
reg add "%KEY%\InprocServer32" /v ThreadingModel /d Apartment /f %VIEW% >nul
if errorlevel 1 exit /b 1
echo registered "%~f1" under %ROOT% %VIEW%
exit /b 0
