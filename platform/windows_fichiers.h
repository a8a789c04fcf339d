#pragma once
// What the Windows forms of the file code share (inside platform/ only):
// the UTF-16 form of a program path and the one table from Win32 error
// codes to the error numbers the rest of the program knows.
#include <string>

// The wide path the file API is given for a Windows-1252 path: retained
// system forms applied, and past the old 260-character limit, the full
// path behind the \\?\ prefix that lifts it.
std::wstring chemin_large(const std::string& chemin);
// ENOENT, EACCES, EEXIST, ENOTEMPTY, ... for a GetLastError() value; EIO
// when none fits.
int errno_de_win32(unsigned long erreur);
// The same for the last error of the calling thread.
int derniere_erreur();
// The same for an operation on chemin: Windows refuses a folder where a file
// was expected as it refuses a closed file, Linux says EISDIR, and callers
// tell the user which.
int errno_sur(const std::wstring& chemin, unsigned long erreur);
