#pragma once
// Qt strings made from and back to the program's Windows-1252 texts.
#include <QString>
#include <string>
#include <string_view>

QString qt_depuis_cp1252(std::string_view texte);
// Characters outside the code page become '?'.
std::string cp1252_depuis_qt(const QString& texte);
