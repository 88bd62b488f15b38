/*
 * Converts between a library file and the editor's nested maps of professions, sections and items.
 * Reading walks the reader profession by profession. Writing replaces the file's whole professions
 * list through the writer and discards everything on the first failure. MergeLibraryCopy joins an
 * edited copy with the file's current state profession by profession, and the split and join
 * helpers convert a section's items to and from the text of the items box.
 */
#include "professions/editor/ProfessionLibraryCopy.h"

#include "professions/XmlProfessionsReader.h"
#include "professions/XmlProfessionsWriter.h"

namespace
{
bool ReadProfession(CXmlProfessionsReader& reader, const QString& strProfession,
                    CSectionItems& sections)
{
    QStringList names;
    if (!reader.GetSections(strProfession, names))
        return false;
    for (const QString& strSection : names)
    {
        QStringList items;
        if (!reader.GetItems(strProfession, strSection, items))
            return false;
        // emplace does nothing for a key already present, which is why a repeated section keeps
        // its first items.
        sections.emplace(strSection, std::move(items)); // a repeated section keeps its first
    }
    return true;
}

// Adds every profession and section to an open writer; false at the first
// section the writer refuses.
bool AddProfessions(CXmlProfessionsWriter& writer, const CProfessionLibraryCopy& library)
{
    // Map order is the order in which professions and sections are written; AddItems creates a
    // section even when its item list is empty.
    for (const auto& [strProfession, sections] : library)
    {
        writer.AddProfession(strProfession);
        for (const auto& [strSection, items] : sections)
            if (!writer.AddItems(strProfession, strSection, items))
                return false;
    }
    return true;
}
} // namespace

bool ReadLibraryCopy(const QString& strPath, CProfessionLibraryCopy& library)
{
    CXmlProfessionsReader reader;
    QStringList professions;
    if (!reader.Open(strPath) || !reader.GetProfessions(professions))
        return false;
    // Built into a local map, so library changes only when every profession reads in full.
    CProfessionLibraryCopy read;
    for (const QString& strProfession : professions)
    {
        // The reader answers a repeated name with its first occurrence, which
        // is already in.
        if (read.contains(strProfession))
            continue;
        if (!ReadProfession(reader, strProfession, read[strProfession]))
            return false;
    }
    library = std::move(read);
    return true;
}

bool WriteLibraryCopy(const QString& strPath, const CProfessionLibraryCopy& library)
{
    CXmlProfessionsWriter writer;
    // True replaces the file's professions list while leaving the root's other children in place.
    if (!writer.Open(strPath, true))
        return false;
    // On any failure the half-built tree is dropped, never written: a writer
    // still open when destroyed would save it.
    if (!AddProfessions(writer, library) || !writer.Save())
    {
        writer.Discard();
        return false;
    }
    // The tree was already saved above; Close saves again and its result decides success.
    return writer.Close();
}

CProfessionLibraryCopy MergeLibraryCopy(const CProfessionLibraryCopy& baseline,
                                        const CProfessionLibraryCopy& edited,
                                        CProfessionLibraryCopy current)
{
    // Baseline {A,B}, edited {A,C}, current {A,B,D}: B is erased; A is unchanged against baseline,
    // so it keeps current's state; C is copied in. The result is {A,C,D}.
    for (const auto& [strProfession, sections] : baseline)
        if (!edited.contains(strProfession))
            current.erase(strProfession);
    for (const auto& [strProfession, sections] : edited)
    {
        const auto itBefore = baseline.find(strProfession);
        if (itBefore == baseline.end() || itBefore->second != sections)
            current[strProfession] = sections;
    }
    return current;
}

QStringList SplitItemsText(const QString& strText)
{
    QStringList items;
    // Splitting is on line feeds only; trimming also strips a trailing carriage return, so CRLF
    // text splits the same way.
    for (const QStringView line : QStringView(strText).split(u'\n'))
    {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            items.append(trimmed.toString());
    }
    return items;
}

QString JoinItemsText(const QStringList& items)
{
    // Splitting the joined text gives the items back when each one is trimmed, non-empty and free
    // of line feeds.
    return items.join(u'\n');
}
