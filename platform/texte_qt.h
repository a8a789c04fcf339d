#pragma once
// Qt strings made from and back to the program's Windows-1252 texts.
#include <QString>
#include <string>
#include <string_view>

QString qt_depuis_cp1252(std::string_view texte);
// Characters outside the code page become '?'.
std::string cp1252_depuis_qt(const QString& texte);

// A path in the system's bytes (what chemin_systeme gives: the locale's
// encoding on Linux, UTF-8 on Windows, whose file API is UTF-16) as a Qt
// string.
QString qt_depuis_chemin_systeme(const std::string& chemin);
