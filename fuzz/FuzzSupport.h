#pragma once

// What the fuzz targets share: a scratch file that stands for the file a user
// opens, a walk over every query of a professions reader, and a user interface
// that keeps the messages a run would show to itself.

#include "product/ConsoleUserInterface.h"
#include "professions/ProfessionsReader.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// A file in a folder of the run's own, removed at exit, named strName so that
// readers chosen by extension see the right one.
inline QString FuzzScratchPath(const QString& strName)
{
    static QTemporaryDir dir;
    return dir.filePath(strName);
}

// Writes the input to strPath, replacing what was there; false when it could
// not be written (the input is then skipped).
inline bool WriteFuzzInput(const QString& strPath, const uint8_t* data, size_t size)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), qsizetype(size)) == qsizetype(size);
}

// Asks an open reader everything the program asks: the professions, the
// sections of each and the items of each section, the shared lists, and names
// that are not there. A result is not checked beyond what the reader promises:
// a failing query leaves the list as it was.
inline void WalkProfessionsReader(CProfessionsReader& reader)
{
    const QString strMissing = QStringLiteral("\x01no such name");
    QStringList professions;
    if (reader.GetProfessions(professions))
    {
        for (const QString& strProfession : professions)
        {
            QStringList sections;
            if (!reader.GetSections(strProfession, sections))
                continue;
            for (const QString& strSection : sections)
            {
                QStringList items;
                reader.GetItems(strProfession, strSection, items);
            }
            QStringList none{strMissing};
            if (!reader.GetItems(strProfession, strMissing, none) &&
                none != QStringList{strMissing})
                __builtin_trap(); // a failing query must leave the list alone
        }
    }
    QStringList list;
    reader.GetSections(strMissing, list);
    reader.GetSections(QString(), list);
    reader.GetItems(QString(), QString(), list);
    reader.GetReferences(list);
    reader.GetDegrees(list);
    reader.GetSchools(list);
    reader.Close();
}

// Messages go nowhere: a fuzz run shows thousands of them.
class CSilentUserInterface : public CConsoleUserInterface
{
public:
    EMessageAnswer ShowMessage(int, EMessageIcon, EMessageButtons, const QStringList&) override
    {
        return EMessageAnswer::Cancel;
    }
    EMessageAnswer ShowText(const QString&, EMessageIcon, EMessageButtons) override
    {
        return EMessageAnswer::Cancel;
    }
};
