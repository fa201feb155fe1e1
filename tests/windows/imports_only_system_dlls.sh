#!/usr/bin/env bash
# Fails when a Windows program imports a DLL that Windows itself does not bring: the program is
# shipped alone, without DLLs beside it.
#   imports_only_system_dlls.sh PROGRAM.exe
set -euo pipefail
system_dlls='^(kernel32|msvcrt|shell32|user32|advapi32|ws2_32|ntdll|ucrtbase|gdi32|gdiplus|ole32|oleaut32|comctl32|comdlg32|api-ms-win-.*)\.dll$'
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p')
[[ -n "$imports" ]] || { echo "$1: no imports read"; exit 1; }
foreign=$(tr 'A-Z' 'a-z' <<<"$imports" | grep -Ev "$system_dlls" || true)
if [[ -n "$foreign" ]]; then
  echo "$1 imports DLLs that Windows does not bring:"
  echo "$foreign"
  exit 1
fi
echo "$1 imports only system DLLs: $(tr '\n' ' ' <<<"$imports")"
