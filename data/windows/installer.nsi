; The Windows installer (scripts/windows-build.sh makes it with makensis):
; the programs for the current user only (into %LOCALAPPDATA%\Programs, with
; no administrator rights) or for everyone (into Program Files), a Start menu
; shortcut, and an uninstaller listed in Apps & features (the user's own list
; or the machine's). The settings then live in %LOCALAPPDATA%\Quornel (see
; installed-by-setup.txt).
;
; Quornel running (it holds a mutex while it runs) is asked to be closed
; first, with Retry and Cancel; silently, or cancelled, the setup and the
; uninstaller end with exit code 3 and change nothing. The language chosen
; in the setup becomes the program's for the user who installs (unless the
; settings file has one already) and the uninstaller's.
;
; Command line: /S installs or uninstalls silently. /currentuser or /allusers
; chooses the kind of install; without either it is the kind already there,
; else everyone's when the setup runs with administrator rights, else the
; current user's. /D=FOLDER, last, chooses the folder.
;
; Defines: VERSION, SOURCE (the gathered folder), SIZE_KB, ICON, OUTFILE.
; A 64-bit installer for the 64-bit program: it starts wherever the program can
; run, and Program Files and the registry are the 64-bit ones without redirection.
Target amd64-unicode
SetCompressor /SOLID lzma
; The setup runs as the user who started it. An install for everyone asks for
; administrator rights for its own step alone (this program again, elevated
; and silent), so that no more than that runs elevated: the finish page
; starts the program as the user.
RequestExecutionLevel user
ManifestDPIAware true
; A file that cannot be written (the program still running, say) offers Retry
; and Cancel, not Ignore: a silent install then fails instead of leaving the
; old file and reporting success.
AllowSkipFiles off

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!ifndef BCM_SETSHIELD
!define BCM_SETSHIELD 0x160C
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quornel"
; The mutex the program holds while it runs (src/platform/RunningMark.h).
!define RUNNING_MUTEX "Quornel.Window.Running"
; Exit code of a setup or uninstaller that found the program running.
!define EXIT_RUNNING 3
; The settings file of an installed program (src/settings: the user's
; %LOCALAPPDATA%\Quornel when installed-by-setup.txt is beside the program).
!define SETTINGS_FILE "$LOCALAPPDATA\Quornel\Quornel.ini"

Name "Quornel ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "Quornel ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Quornel"
VIAddVersionKey /LANG=1033 "FileDescription" "Quornel ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "The Quornel developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 The Quornel developers, MIT licence"

; 1 for everyone, 0 for the current user.
Var AllUsers
; "Admin" when this process has administrator rights (elevated).
Var Rights
; 1 when /D named the folder: the kind of install then leaves it alone.
Var DirGiven
Var CurrentUserButton
Var AllUsersButton

; The setup's language is kept for the uninstaller; the setup asks again,
; the last one chosen first.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "Software\Quornel"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_LANGDLL_ALWAYSSHOW

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\licenses\Quornel-LICENSE.txt"
Page custom UsersPage UsersPageLeave
!define MUI_PAGE_CUSTOMFUNCTION_SHOW DirectoryPageShow
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The language pages of NSIS itself, English first; the setup asks which one.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Turkish"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "SimpChinese"

; The setup's own texts in each language.
LangString UsersTitle ${LANG_ENGLISH} "Choose Users"
LangString UsersSubtitle ${LANG_ENGLISH} "Choose for whom to install Quornel."
LangString UsersLabel ${LANG_ENGLISH} "Install Quornel for:"
LangString UsersOnlyMe ${LANG_ENGLISH} "&Only me (no administrator rights needed)"
LangString UsersAnyone ${LANG_ENGLISH} "&Anyone who uses this computer (needs administrator rights)"
LangString InstallingElevated ${LANG_ENGLISH} "Installing for everyone, with administrator rights ..."
LangString NotInstalledRefused ${LANG_ENGLISH} "Not installed: installing for everyone needs administrator rights."
LangString ElevatedFailed ${LANG_ENGLISH} "Not installed: the installation with administrator rights failed (exit code $0)."
LangString InstalledInto ${LANG_ENGLISH} "Installed into $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_ENGLISH} "Quornel is installed for everyone: removing it needs administrator rights."
LangString ProgramRunning ${LANG_ENGLISH} "Quornel is running. Close it to go on."
LangString FileInUse ${LANG_ENGLISH} "Not uninstalled: $INSTDIR\$0 is in use (Quornel or quornel-cli is running)."
LangString UsersTitle ${LANG_RUSSIAN} "Выбор пользователей"
LangString UsersSubtitle ${LANG_RUSSIAN} "Для кого установить Quornel."
LangString UsersLabel ${LANG_RUSSIAN} "Установить Quornel для:"
LangString UsersOnlyMe ${LANG_RUSSIAN} "&Только меня (права администратора не нужны)"
LangString UsersAnyone ${LANG_RUSSIAN} "&Всех пользователей компьютера (нужны права администратора)"
LangString InstallingElevated ${LANG_RUSSIAN} "Установка для всех, с правами администратора ..."
LangString NotInstalledRefused ${LANG_RUSSIAN} "Не установлено: для установки для всех нужны права администратора."
LangString ElevatedFailed ${LANG_RUSSIAN} "Не установлено: установка с правами администратора не удалась (код выхода $0)."
LangString InstalledInto ${LANG_RUSSIAN} "Установлено в $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_RUSSIAN} "Quornel установлен для всех: для удаления нужны права администратора."
LangString ProgramRunning ${LANG_RUSSIAN} "Quornel запущен. Закройте его, чтобы продолжить."
LangString FileInUse ${LANG_RUSSIAN} "Не удалено: $INSTDIR\$0 занят (запущен Quornel или quornel-cli)."
LangString UsersTitle ${LANG_UKRAINIAN} "Вибір користувачів"
LangString UsersSubtitle ${LANG_UKRAINIAN} "Для кого встановити Quornel."
LangString UsersLabel ${LANG_UKRAINIAN} "Встановити Quornel для:"
LangString UsersOnlyMe ${LANG_UKRAINIAN} "&Лише мене (права адміністратора не потрібні)"
LangString UsersAnyone ${LANG_UKRAINIAN} "&Усіх користувачів комп'ютера (потрібні права адміністратора)"
LangString InstallingElevated ${LANG_UKRAINIAN} "Встановлення для всіх, з правами адміністратора ..."
LangString NotInstalledRefused ${LANG_UKRAINIAN} "Не встановлено: для встановлення для всіх потрібні права адміністратора."
LangString ElevatedFailed ${LANG_UKRAINIAN} "Не встановлено: встановлення з правами адміністратора не вдалося (код виходу $0)."
LangString InstalledInto ${LANG_UKRAINIAN} "Встановлено в $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_UKRAINIAN} "Quornel встановлено для всіх: для видалення потрібні права адміністратора."
LangString ProgramRunning ${LANG_UKRAINIAN} "Quornel запущено. Закрийте його, щоб продовжити."
LangString FileInUse ${LANG_UKRAINIAN} "Не видалено: $INSTDIR\$0 зайнятий (запущено Quornel або quornel-cli)."
LangString UsersTitle ${LANG_PORTUGUESEBR} "Escolher usuários"
LangString UsersSubtitle ${LANG_PORTUGUESEBR} "Escolha para quem instalar o Quornel."
LangString UsersLabel ${LANG_PORTUGUESEBR} "Instalar o Quornel para:"
LangString UsersOnlyMe ${LANG_PORTUGUESEBR} "&Somente eu (não precisa de direitos de administrador)"
LangString UsersAnyone ${LANG_PORTUGUESEBR} "&Todos que usam este computador (precisa de direitos de administrador)"
LangString InstallingElevated ${LANG_PORTUGUESEBR} "Instalando para todos, com direitos de administrador ..."
LangString NotInstalledRefused ${LANG_PORTUGUESEBR} "Não instalado: a instalação para todos requer direitos de administrador."
LangString ElevatedFailed ${LANG_PORTUGUESEBR} "Não instalado: a instalação com direitos de administrador falhou (código de saída $0)."
LangString InstalledInto ${LANG_PORTUGUESEBR} "Instalado em $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_PORTUGUESEBR} "O Quornel está instalado para todos: removê-lo requer direitos de administrador."
LangString ProgramRunning ${LANG_PORTUGUESEBR} "O Quornel está aberto. Feche-o para continuar."
LangString FileInUse ${LANG_PORTUGUESEBR} "Não desinstalado: $INSTDIR\$0 está em uso (o Quornel ou o quornel-cli está aberto)."
LangString UsersTitle ${LANG_POLISH} "Wybór użytkowników"
LangString UsersSubtitle ${LANG_POLISH} "Wybierz, dla kogo zainstalować Quornel."
LangString UsersLabel ${LANG_POLISH} "Zainstaluj Quornel dla:"
LangString UsersOnlyMe ${LANG_POLISH} "&Tylko mnie (bez praw administratora)"
LangString UsersAnyone ${LANG_POLISH} "&Wszystkich użytkowników komputera (wymaga praw administratora)"
LangString InstallingElevated ${LANG_POLISH} "Instalowanie dla wszystkich, z prawami administratora ..."
LangString NotInstalledRefused ${LANG_POLISH} "Nie zainstalowano: instalacja dla wszystkich wymaga praw administratora."
LangString ElevatedFailed ${LANG_POLISH} "Nie zainstalowano: instalacja z prawami administratora nie powiodła się (kod wyjścia $0)."
LangString InstalledInto ${LANG_POLISH} "Zainstalowano w $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_POLISH} "Quornel jest zainstalowany dla wszystkich: jego usunięcie wymaga praw administratora."
LangString ProgramRunning ${LANG_POLISH} "Quornel jest uruchomiony. Zamknij go, aby kontynuować."
LangString FileInUse ${LANG_POLISH} "Nie odinstalowano: plik $INSTDIR\$0 jest w użyciu (działa Quornel lub quornel-cli)."
LangString UsersTitle ${LANG_TURKISH} "Kullanıcıları Seçin"
LangString UsersSubtitle ${LANG_TURKISH} "Quornel'in kimin için kurulacağını seçin."
LangString UsersLabel ${LANG_TURKISH} "Quornel kimin için kurulsun:"
LangString UsersOnlyMe ${LANG_TURKISH} "&Yalnızca benim için (yönetici hakları gerekmez)"
LangString UsersAnyone ${LANG_TURKISH} "Bu bilgisayarı kullanan &herkes için (yönetici hakları gerekir)"
LangString InstallingElevated ${LANG_TURKISH} "Herkes için, yönetici haklarıyla kuruluyor ..."
LangString NotInstalledRefused ${LANG_TURKISH} "Kurulmadı: herkes için kurulum yönetici hakları gerektirir."
LangString ElevatedFailed ${LANG_TURKISH} "Kurulmadı: yönetici haklarıyla kurulum başarısız oldu (çıkış kodu $0)."
LangString InstalledInto ${LANG_TURKISH} "$INSTDIR konumuna kuruldu"
LangString UninstallNeedsAdmin ${LANG_TURKISH} "Quornel herkes için kurulu: kaldırmak için yönetici hakları gerekir."
LangString ProgramRunning ${LANG_TURKISH} "Quornel çalışıyor. Devam etmek için kapatın."
LangString FileInUse ${LANG_TURKISH} "Kaldırılmadı: $INSTDIR\$0 kullanımda (Quornel ya da quornel-cli çalışıyor)."
LangString UsersTitle ${LANG_GERMAN} "Benutzer wählen"
LangString UsersSubtitle ${LANG_GERMAN} "Wählen Sie, für wen Quornel installiert werden soll."
LangString UsersLabel ${LANG_GERMAN} "Quornel installieren für:"
LangString UsersOnlyMe ${LANG_GERMAN} "&Nur mich (keine Administratorrechte nötig)"
LangString UsersAnyone ${LANG_GERMAN} "&Alle Benutzer dieses Computers (Administratorrechte nötig)"
LangString InstallingElevated ${LANG_GERMAN} "Installation für alle, mit Administratorrechten ..."
LangString NotInstalledRefused ${LANG_GERMAN} "Nicht installiert: Die Installation für alle erfordert Administratorrechte."
LangString ElevatedFailed ${LANG_GERMAN} "Nicht installiert: Die Installation mit Administratorrechten ist fehlgeschlagen (Exit-Code $0)."
LangString InstalledInto ${LANG_GERMAN} "Installiert in $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_GERMAN} "Quornel ist für alle installiert: Das Entfernen erfordert Administratorrechte."
LangString ProgramRunning ${LANG_GERMAN} "Quornel läuft noch. Schließen Sie es, um fortzufahren."
LangString FileInUse ${LANG_GERMAN} "Nicht deinstalliert: $INSTDIR\$0 wird verwendet (Quornel oder quornel-cli läuft)."
LangString UsersTitle ${LANG_SPANISH} "Elegir usuarios"
LangString UsersSubtitle ${LANG_SPANISH} "Elige para quién instalar Quornel."
LangString UsersLabel ${LANG_SPANISH} "Instalar Quornel para:"
LangString UsersOnlyMe ${LANG_SPANISH} "Solo para &mí (no hacen falta permisos de administrador)"
LangString UsersAnyone ${LANG_SPANISH} "Para &todos los que usan este equipo (hacen falta permisos de administrador)"
LangString InstallingElevated ${LANG_SPANISH} "Instalando para todos, con permisos de administrador ..."
LangString NotInstalledRefused ${LANG_SPANISH} "No se instaló: instalar para todos requiere permisos de administrador."
LangString ElevatedFailed ${LANG_SPANISH} "No se instaló: la instalación con permisos de administrador falló (código de salida $0)."
LangString InstalledInto ${LANG_SPANISH} "Instalado en $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_SPANISH} "Quornel está instalado para todos: quitarlo requiere permisos de administrador."
LangString ProgramRunning ${LANG_SPANISH} "Quornel está abierto. Ciérralo para continuar."
LangString FileInUse ${LANG_SPANISH} "No se desinstaló: $INSTDIR\$0 está en uso (Quornel o quornel-cli está abierto)."
LangString UsersTitle ${LANG_SIMPCHINESE} "选择用户"
LangString UsersSubtitle ${LANG_SIMPCHINESE} "选择为哪些用户安装 Quornel。"
LangString UsersLabel ${LANG_SIMPCHINESE} "为以下用户安装 Quornel："
LangString UsersOnlyMe ${LANG_SIMPCHINESE} "仅我自己(&O)（不需要管理员权限）"
LangString UsersAnyone ${LANG_SIMPCHINESE} "使用这台电脑的所有人(&A)（需要管理员权限）"
LangString InstallingElevated ${LANG_SIMPCHINESE} "正在以管理员权限为所有用户安装 ..."
LangString NotInstalledRefused ${LANG_SIMPCHINESE} "未安装：为所有用户安装需要管理员权限。"
LangString ElevatedFailed ${LANG_SIMPCHINESE} "未安装：以管理员权限安装失败（退出代码 $0）。"
LangString InstalledInto ${LANG_SIMPCHINESE} "已安装到 $INSTDIR"
LangString UninstallNeedsAdmin ${LANG_SIMPCHINESE} "Quornel 已为所有用户安装：卸载需要管理员权限。"
LangString ProgramRunning ${LANG_SIMPCHINESE} "Quornel 正在运行。请关闭它以继续。"
LangString FileInUse ${LANG_SIMPCHINESE} "未卸载：$INSTDIR\$0 正在使用中（Quornel 或 quornel-cli 正在运行）。"

; Runs this setup or uninstaller again with administrator rights (Windows
; asks for them) and the parameters in $0, and waits for it to end. $0 becomes
; its exit code, or "refused" when it did not start.
!macro RUN_ELEVATED UN
Function ${UN}RunElevated
  Push $1
  Push $2
  ; SHELLEXECUTEINFOW, 112 bytes on 64-bit Windows; SEE_MASK_NOCLOSEPROCESS
  ; leaves the process handle in its last field.
  System::Call '*(&i112) p .r1'
  System::Call '*$1(i 112, i 0x40, p $HWNDPARENT, w "runas", w "$EXEPATH", w r0, p 0, i ${SW_SHOWNORMAL})'
  System::Call 'shell32::ShellExecuteExW(p r1) i .r2'
  ${If} $2 <> 0
    System::Call '*$1(i, i, p, p, p, p, p, p, p, p, p, p, p, p, p .r2)'
    System::Call 'kernel32::WaitForSingleObject(p r2, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r2, *i .r0)'
    System::Call 'kernel32::CloseHandle(p r2)'
  ${Else}
    StrCpy $0 "refused"
  ${EndIf}
  System::Free $1
  Pop $2
  Pop $1
FunctionEnd
!macroend
!insertmacro RUN_ELEVATED ""
!insertmacro RUN_ELEVATED "un."

; While Quornel runs, asks the user to close it (Retry, Cancel). Cancelled,
; or silent, the setup or the uninstaller ends here with EXIT_RUNNING,
; having changed nothing.
!macro CHECK_RUNNING UN
Function ${UN}CheckRunning
  Push $0
  check:
  ; SYNCHRONIZE: the mutex is only looked at.
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY check
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  ${EndIf}
  Pop $0
FunctionEnd
!macroend
!insertmacro CHECK_RUNNING ""
!insertmacro CHECK_RUNNING "un."

; The program's language for the user who installs: the setup's, written
; into the settings file unless the user has chosen one there. The file's
; other bytes stay as they are: the section is appended. Not when silent,
; where no language was chosen.
Function WriteProgramLanguage
  ${If} ${Silent}
    Return
  ${EndIf}
  Push $0
  Push $1
  ${Select} $LANGUAGE
    ${Case} ${LANG_RUSSIAN}
      StrCpy $0 "ru"
    ${Case} ${LANG_UKRAINIAN}
      StrCpy $0 "uk"
    ${Case} ${LANG_PORTUGUESEBR}
      StrCpy $0 "pt_BR"
    ${Case} ${LANG_POLISH}
      StrCpy $0 "pl"
    ${Case} ${LANG_TURKISH}
      StrCpy $0 "tr"
    ${Case} ${LANG_GERMAN}
      StrCpy $0 "de"
    ${Case} ${LANG_SPANISH}
      StrCpy $0 "es"
    ${Case} ${LANG_SIMPCHINESE}
      StrCpy $0 "zh_CN"
    ${CaseElse}
      StrCpy $0 "en"
  ${EndSelect}
  ; The user's own folder, also for an install for everyone.
  SetShellVarContext current
  ClearErrors
  ReadINIStr $1 "${SETTINGS_FILE}" "Language" "Language"
  ${If} ${Errors}
    CreateDirectory "$LOCALAPPDATA\Quornel"
    ClearErrors
    FileOpen $1 "${SETTINGS_FILE}" a
    ${IfNot} ${Errors}
      FileSeek $1 0 END
      FileWrite $1 "$\r$\n[Language]$\r$\nLanguage=$0$\r$\n"
      FileClose $1
    ${EndIf}
  ${EndIf}
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${EndIf}
  Pop $1
  Pop $0
FunctionEnd

; The shell folders and registry hive of the kind of install, and its
; folder: the one installed before, else the kind's usual one.
Function ApplyKind
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
  ${If} $DirGiven == 1
    Return
  ${EndIf}
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${ElseIf} $AllUsers == 1
    StrCpy $INSTDIR "$PROGRAMFILES64\Quornel"
  ${Else}
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Quornel"
  ${EndIf}
FunctionEnd

Function .onInit
  SetRegView 64
  ; Asks for the setup's language (not when silent), the last chosen or the
  ; system's preselected.
  !insertmacro MUI_LANGDLL_DISPLAY
  Call CheckRunning
  UserInfo::GetAccountType
  Pop $Rights
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/allusers" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $R0 "/currentuser" $R1
    ${IfNot} ${Errors}
      StrCpy $AllUsers 0
    ${Else}
      ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
      ReadRegStr $R2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $R1 != ""
        StrCpy $AllUsers 0
      ${ElseIf} $R2 != ""
        StrCpy $AllUsers 1
      ${ElseIf} $Rights == "Admin"
        StrCpy $AllUsers 1
      ${Else}
        StrCpy $AllUsers 0
      ${EndIf}
    ${EndIf}
  ${EndIf}
  Call ApplyKind
FunctionEnd

; The Install button shows the shield when it will ask for administrator rights.
Function ShowShield
  Exch $0
  Push $1
  GetDlgItem $1 $HWNDPARENT 1
  SendMessage $1 ${BCM_SETSHIELD} 0 $0
  Pop $1
  Pop $0
FunctionEnd

Function UsersPage
  Push 0
  Call ShowShield
  !insertmacro MUI_HEADER_TEXT "$(UsersTitle)" "$(UsersSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${If} $0 == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 20u "$(UsersLabel)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 24u 100% 12u "$(UsersOnlyMe)"
  Pop $CurrentUserButton
  ${NSD_CreateRadioButton} 10u 42u 100% 12u "$(UsersAnyone)"
  Pop $AllUsersButton
  ${If} $AllUsers == 1
    ${NSD_Check} $AllUsersButton
  ${Else}
    ${NSD_Check} $CurrentUserButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function UsersPageLeave
  ${NSD_GetState} $AllUsersButton $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $0 1
  ${Else}
    StrCpy $0 0
  ${EndIf}
  ; Another kind of install goes to that kind's folder.
  ${If} $0 != $AllUsers
    StrCpy $AllUsers $0
    StrCpy $DirGiven 0
    Call ApplyKind
  ${EndIf}
FunctionEnd

Function DirectoryPageShow
  ${If} $AllUsers == 1
  ${AndIf} $Rights != "Admin"
    Push 1
  ${Else}
    Push 0
  ${EndIf}
  Call ShowShield
FunctionEnd

Function DirectoryPageLeave
  Push 0
  Call ShowShield
FunctionEnd

; The program as the user who logged on. This setup runs elevated only when
; it was started so ("Run as administrator"); the shell then starts the
; program for it, without the rights.
Function StartProgram
  SetOutPath "$INSTDIR"
  ; TokenElevationType: 2, elevated with a token of lesser rights beside it
  ; that the shell runs with.
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r1) i .r0'
  StrCpy $2 0
  ${If} $0 <> 0
    System::Call 'advapi32::GetTokenInformation(p r1, i 18, *i .r2, i 4, *i .r3)'
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
  ${If} $2 == 2
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\quornel.exe"'
  ${Else}
    Exec '"$INSTDIR\quornel.exe"'
  ${EndIf}
FunctionEnd

Section "Quornel"
  ${If} $AllUsers == 1
  ${AndIf} $Rights != "Admin"
    DetailPrint "$(InstallingElevated)"
    StrCpy $0 "/S /allusers /D=$INSTDIR"
    Call RunElevated
    ${If} $0 == "refused"
      Abort "$(NotInstalledRefused)"
    ${ElseIf} $0 != 0
      Abort "$(ElevatedFailed)"
    ${EndIf}
    DetailPrint "$(InstalledInto)"
    Call WriteProgramLanguage
    Return
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${SOURCE}\*"
  ; Earlier versions shipped the developers' README.
  Delete "$INSTDIR\README.md"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The program keeps its settings in %LOCALAPPDATA%\Quornel when it finds
  ; this beside itself, even where it could write here (the user's own
  ; folder, or Program Files when it runs elevated).
  FileOpen $0 "$INSTDIR\installed-by-setup.txt" w
  FileWrite $0 "Installed by the Quornel setup: the settings live in %LOCALAPPDATA%\Quornel.$\r$\n"
  FileClose $0
  CreateShortCut "$SMPROGRAMS\Quornel.lnk" "$INSTDIR\quornel.exe" "" "$INSTDIR\quornel.exe" 0
  Call WriteProgramLanguage

  ; Apps & features: the machine's list for everyone's install, the user's own otherwise.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Quornel"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Quornel developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quornel.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  ; The setup's language, else asks.
  !insertmacro MUI_UNGETLANGUAGE
  Call un.CheckRunning
  SetRegView 64
  ; Everyone's install when the machine's entry names this folder.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "Admin"
      ; The uninstaller again, elevated; it shows the pages itself.
      StrCpy $0 "_?=$INSTDIR"
      ${If} ${Silent}
        StrCpy $0 "/S $0"
      ${EndIf}
      Call un.RunElevated
      ${If} $0 == "refused"
        MessageBox MB_OK|MB_ICONSTOP "$(UninstallNeedsAdmin)" /SD IDOK
        SetErrorLevel 2
      ${Else}
        SetErrorLevel $0
      ${EndIf}
      Quit
    ${EndIf}
  ${Else}
    SetShellVarContext current
  ${EndIf}
FunctionEnd

; Deletes $INSTDIR\$0, asking to close the program while the file is in use
; (Retry, Cancel); cancelled, or silent, the uninstall stops with
; EXIT_RUNNING before anything else is gone.
Function un.DeleteProgramFile
  retry:
  ClearErrors
  Delete "$INSTDIR\$0"
  ${If} ${Errors}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Abort "$(FileInUse)"
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The programs first: one started since the check (or quornel-cli in a
  ; script) keeps its file, and then nothing else goes, neither the
  ; shortcut nor the Apps & features entry.
  StrCpy $0 "quornel.exe"
  Call un.DeleteProgramFile
  StrCpy $0 "quornel-cli.exe"
  Call un.DeleteProgramFile
  ; Only what the installer put there: a settings file beside the program
  ; (the portable use) is the user's and stays.
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\installed-by-setup.txt"
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\licenses"
  RMDir /r "$INSTDIR\translations"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quornel.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegValue HKCU "Software\Quornel" "Installer Language"
  DeleteRegKey /ifempty HKCU "Software\Quornel"
SectionEnd
