/*
 * Keeps the user's dictionary words as a UTF-8 text file in the application's writable data
 * folder. Reading splits the file into trimmed, non-empty lines, and writing joins the words one a
 * line and replaces the file atomically.
 */
#include "product/UserWordList.h"

#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

QString UserWordListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/dictionary.txt"_s;
}

QStringList ReadUserWords()
{
    QFile file(UserWordListPath());
    // A missing or unopenable file reads as an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QString& strLine : QString::fromUtf8(file.readAll()).split(u'\n'))
    {
        // Lines edited on Windows end in a carriage return too.
        const QString strWord = strLine.trimmed();
        if (!strWord.isEmpty())
            words.append(strWord);
    }
    return words;
}

bool WriteUserWords(const QStringList& words, QString* pstrError)
{
    const QString strPath = UserWordListPath();
    // The data folder may not exist yet on the first save.
    QDir().mkpath(QFileInfo(strPath).path());
    QString strText;
    for (const QString& strWord : words)
        strText += strWord + u'\n';
    return WriteFileAtomically(strPath, strText.toUtf8(), pstrError);
}
