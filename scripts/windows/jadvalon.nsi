; Installer of Jadvalon for one user. The program writes temp\ and arxiv\ beside itself, so it is
; installed where the user may write (%LOCALAPPDATA%\Programs), never under Program Files, and
; needs no administrator. makensis -DVERSION=... -DSOURCE=<program folder> -DOUTPUT=<setup.exe>
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"

Name "Jadvalon ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Jadvalon"
InstallDirRegKey HKCU "Software\Jadvalon" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Jadvalon"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Uzbek"

Section "Jadvalon"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Jadvalon.lnk" "$INSTDIR\jadvalon.exe"
  CreateShortcut "$DESKTOP\Jadvalon.lnk" "$INSTDIR\jadvalon.exe"
  WriteRegStr HKCU "Software\Jadvalon" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Jadvalon"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\jadvalon.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Jadvalon.lnk"
  Delete "$DESKTOP\Jadvalon.lnk"
  ; The program's own files; the user's projects, temp\ and arxiv\ (the archive copies) stay.
  RMDir /r "$INSTDIR\andaza"
  RMDir /r "$INSTDIR\misollar"
  RMDir /r "$INSTDIR\rasm"
  RMDir /r "$INSTDIR\Yuriqnoma"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\plugins"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Jadvalon"
SectionEnd
