; The Windows installer: the deployed folder, installed for the current user
; (no administrator rights), made the system's screen saver, with its
; uninstaller. scripts/windows.sh builds it:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=3.9 -DVERSION_WINDOWS=3.9.0.0 \
;     -DFICHIERS=fichiers.nsh -DICONE=lumenrepose.ico -DSORTIE=setup.exe lumenrepose.nsi
;
; FICHIERS defines the macros fichiers_installer and fichiers_enlever, made
; from the deployed folder: the uninstaller removes what was installed, file
; by file, and never a folder that holds anything else (the data folder
; C:\Lumenrepose above all).

; This wine, and most Windows today, run 64-bit programs; the program is one.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
; bzip2: a quarter larger than LZMA, made six times faster (3 s against 20).
SetCompressor /SOLID bzip2

!define PRODUIT "Lumenrepose"
!define CLE_DESINSTALLATION "Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumenrepose"
!define CLE_BUREAU "Control Panel\Desktop"
!define SPI_SETSCREENSAVEACTIVE 17
; SPIF_UPDATEINIFILE | SPIF_SENDCHANGE
!define SPIF_ECRIRE_ET_ANNONCER 3

Name "${PRODUIT}"
OutFile "${SORTIE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUIT}"
InstallDirRegKey HKCU "${CLE_DESINSTALLATION}" "InstallLocation"
BrandingText "${PRODUIT} ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TEXT "Lumenrepose montre les photos des dossiers que vous choisissez, l'une après l'autre, en plein écran.$\r$\n$\r$\nIl sera installé pour vous seul, dans votre profil, et deviendra votre économiseur d'écran.$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "Lumenrepose est installé et choisi comme économiseur d'écran.$\r$\n$\r$\nAu premier démarrage, le panneau d'options invite à choisir un répertoire de photos. Vos photos et réglages restent dans C:\Lumenrepose."
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

!include "${FICHIERS}"

VIProductVersion "${VERSION_WINDOWS}"
VIFileVersion "${VERSION_WINDOWS}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUIT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de ${PRODUIT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "${PRODUIT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "${PRODUIT}"

; The name the system starts the screen saver by: the short form, free of
; spaces (the system adds its switches to the value as it stands), or the
; full one where the volume keeps no short names.
!macro chemin_ecran_de_veille dossier resultat
  GetFullPathName /SHORT ${resultat} "${dossier}\lumenrepose.scr"
  StrCmp ${resultat} "" 0 +2
    StrCpy ${resultat} "${dossier}\lumenrepose.scr"
!macroend

Section "Lumenrepose"
  SetShellVarContext current
  !insertmacro fichiers_installer
  WriteUninstaller "$INSTDIR\desinstaller.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUIT}"
  CreateShortcut "$SMPROGRAMS\${PRODUIT}\${PRODUIT}.lnk" "$INSTDIR\lumenrepose.scr"
  CreateShortcut "$SMPROGRAMS\${PRODUIT}\Manuel de ${PRODUIT}.lnk" "$INSTDIR\Lumenrepose_Manuel.pdf"

  !insertmacro chemin_ecran_de_veille "$INSTDIR" $0
  WriteRegStr HKCU "${CLE_BUREAU}" "SCRNSAVE.EXE" "$0"
  ; The saver on, and the running session told at once.
  System::Call 'user32::SystemParametersInfoW(i ${SPI_SETSCREENSAVEACTIVE}, i 1, p 0, i ${SPIF_ECRIRE_ET_ANNONCER})'

  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "DisplayName" "${PRODUIT}"
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "Publisher" "${PRODUIT}"
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "DisplayIcon" "$INSTDIR\lumenrepose.scr"
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
  WriteRegStr HKCU "${CLE_DESINSTALLATION}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
  WriteRegDWORD HKCU "${CLE_DESINSTALLATION}" "NoModify" 1
  WriteRegDWORD HKCU "${CLE_DESINSTALLATION}" "NoRepair" 1
  WriteRegDWORD HKCU "${CLE_DESINSTALLATION}" "EstimatedSize" ${TAILLE_KO}
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  ; The screen saver is given up only when it is still this one: the user may
  ; have chosen another since.
  ReadRegStr $1 HKCU "${CLE_BUREAU}" "SCRNSAVE.EXE"
  !insertmacro chemin_ecran_de_veille "$INSTDIR" $0
  StrCmp $1 $0 enlever_ecran
  StrCmp $1 "$INSTDIR\lumenrepose.scr" enlever_ecran garder_ecran
  enlever_ecran:
    DeleteRegValue HKCU "${CLE_BUREAU}" "SCRNSAVE.EXE"
  garder_ecran:

  Delete "$SMPROGRAMS\${PRODUIT}\${PRODUIT}.lnk"
  Delete "$SMPROGRAMS\${PRODUIT}\Manuel de ${PRODUIT}.lnk"
  RMDir "$SMPROGRAMS\${PRODUIT}"

  !insertmacro fichiers_enlever
  Delete "$INSTDIR\desinstaller.exe"
  ; Only when empty: a folder the user chose may hold files of his own.
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${CLE_DESINSTALLATION}"
SectionEnd
