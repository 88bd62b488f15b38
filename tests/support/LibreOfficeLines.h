#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

// The lines of a document as LibreOffice's plain-text export shows them: a
// line separator breaks the line, a bullet item starts with the bullet.
inline QStringList ExpectedLines(const QTextDocument& doc)
{
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    {
        QStringList parts = block.text().split(QChar::LineSeparator);
        if (block.textList())
            parts.first().prepend(u'•');
        for (const QString& strPart : std::as_const(parts))
            lines << strPart.trimmed();
    }
    return lines;
}

// The lines of LibreOffice's text export, trimmed; it indents a bullet and
// puts a space after it, which the lines leave out.
inline QStringList ExportedLines(const QByteArray& text)
{
    QString strText = QString::fromUtf8(text);
    if (strText.startsWith(QChar::ByteOrderMark))
        strText.remove(0, 1);
    QStringList lines;
    for (const QString& strLine : strText.split(u'\n'))
    {
        QString strTrimmed = strLine.trimmed();
        if (strTrimmed.startsWith(u'•'))
            strTrimmed = u'•' + strTrimmed.mid(1).trimmed();
        lines << strTrimmed;
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
