#pragma once

#include "output/ResumeExport.h"
#include "richtext/RtfReader.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <optional>
#include <quazip.h>
#include <quazipfile.h>

// Reads an exported résumé back as strictly as its format allows, for the
// tests of what the exports write; a test that uses it links QuaZip.

// One entry of a zip archive; nullopt when the archive or the entry is not
// there.
inline std::optional<QByteArray> ZipEntry(const QByteArray& archive, const QString& strName)
{
    QBuffer buffer;
    buffer.setData(archive);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(strName))
        return std::nullopt;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return std::nullopt;
    return entry.readAll();
}

// The character data of a whole XML document; nullopt, with the parser's
// reason in strError, when the document is not well-formed.
inline std::optional<QString> XmlCharacters(const QByteArray& xml, QString& strError)
{
    QXmlStreamReader reader(xml);
    QString strText;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::Characters)
            strText += reader.text();
    if (reader.hasError())
    {
        strError = reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
        return std::nullopt;
    }
    return strText;
}

inline void JsonStrings(const QJsonValue& value, QString& strText)
{
    if (value.isString())
        strText += value.toString() + u'\n';
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            JsonStrings(item, strText);
    else if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            JsonStrings(item, strText);
}

// The text a reader gets from an exported file: the text file decoded as
// strict UTF-8, the RTF read back, the OpenDocument and Word text parts
// parsed as XML, every string of the JSON (which must not escape a half of a
// surrogate pair or a control character either). A PDF draws its text, so
// only its header is checked and its text is empty. nullopt, with the reason
// in strError, when the file does not read.
inline std::optional<QString> ExportedText(const QByteArray& bytes, EResumeFormat format,
                                           QString& strError)
{
    const auto xmlPart = [&](const QString& strPart) -> std::optional<QString>
    {
        const std::optional<QByteArray> xml = ZipEntry(bytes, strPart);
        if (!xml)
        {
            strError = QStringLiteral("no part ") + strPart;
            return std::nullopt;
        }
        return XmlCharacters(*xml, strError);
    };
    switch (format)
    {
    case EResumeFormat::Text:
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString strText = decoder(bytes);
        if (decoder.hasError())
        {
            strError = QStringLiteral("not UTF-8");
            return std::nullopt;
        }
        return strText;
    }
    case EResumeFormat::Rtf:
    {
        QTextDocument doc;
        if (!ReadRtf(bytes, doc))
        {
            strError = QStringLiteral("not RTF");
            return std::nullopt;
        }
        return doc.toPlainText();
    }
    case EResumeFormat::Odt:
        return xmlPart(QStringLiteral("content.xml"));
    case EResumeFormat::Docx:
        return xmlPart(QStringLiteral("word/document.xml"));
    case EResumeFormat::Json:
    {
        static const QRegularExpression kBadEscape(
            QStringLiteral("\\\\u(00[01][0-9a-f]|d[89a-f][0-9a-f]{2})"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch bad = kBadEscape.match(QString::fromLatin1(bytes));
        if (bad.hasMatch())
        {
            strError = QStringLiteral("escapes ") + bad.captured();
            return std::nullopt;
        }
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError)
        {
            strError = error.errorString();
            return std::nullopt;
        }
        QString strText;
        JsonStrings(json.object(), strText);
        return strText;
    }
    case EResumeFormat::Pdf:
        if (bytes.startsWith("%PDF-"))
            return QString();
        strError = QStringLiteral("not a PDF");
        return std::nullopt;
    }
    return std::nullopt;
}

// The first unit of text that no output may hold: a half of a surrogate pair
// without its other half, or a control character besides tab and line
// breaks. -1 when there is none.
inline qsizetype FirstIllFormedUnit(const QString& strText)
{
    for (qsizetype i = 0; i < strText.size(); ++i)
    {
        const QChar ch = strText.at(i);
        const bool bPaired = (ch.isHighSurrogate() && i + 1 < strText.size() &&
                              strText.at(i + 1).isLowSurrogate()) ||
                             (ch.isLowSurrogate() && i > 0 && strText.at(i - 1).isHighSurrogate());
        if ((ch.isSurrogate() && !bPaired) ||
            (ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r'))
            return i;
    }
    return -1;
}
