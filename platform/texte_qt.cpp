/*
 * Converts text one character at a time between Windows-1252 bytes and Qt's UTF-16, and decodes
 * system paths by the platform's own encoding.
 */
#include "platform/texte_qt.h"

#include <QFile>

#include "platform/cp1252.h"

QString qt_depuis_cp1252(std::string_view texte)
{
    QString s;
    s.reserve(static_cast<qsizetype>(texte.size()));
    // Through unsigned char because plain char may be signed: "é" is 0xE9 and could otherwise
    // arrive as -23.
    for (char octet : texte) s.append(QChar(static_cast<char16_t>(cp1252_vers_unicode(static_cast<unsigned char>(octet)))));
    return s;
}

std::string cp1252_depuis_qt(const QString& texte)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(texte.size()));
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // A character beyond the basic plane is one '?', not one per half.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) ++i;
        // After a skipped pair c is still its first half, so the pair gives one '?'; a lone half
        // gives one too.
        auto octet = c.isSurrogate() ? std::nullopt : unicode_vers_cp1252(c.unicode());
        s += octet ? static_cast<char>(*octet) : '?';
    }
    return s;
}

QString qt_depuis_chemin_systeme(const std::string& chemin)
{
#ifdef _WIN32
    // QFile::decodeName reads the ANSI code page here.
    return QString::fromStdString(chemin);
#else
    return QFile::decodeName(QByteArray::fromStdString(chemin));
#endif
}
