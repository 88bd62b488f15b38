/*
 * Answers the library verb. "titles" reads the section titles file directly. Every other verb
 * picks a query by its name and word count, runs it on an opened professions reader, and prints
 * the resulting list one item a line. A library that cannot be opened shows the reader's fault; a
 * failed query shows the corrupted-library message. Both end with exit 1.
 */
#include "cli/LibraryCommand.h"

#include "product/LibraryMessages.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlSectionTitlesReaderWriter.h"

#include <QTextStream>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace
{
// Shows message nId as an error and returns the failure exit code, so callers can return its
// result directly.
int Fail(int nId)
{
    UserInterface().ShowMessage(nId, EMessageIcon::Error);
    return CliFailure;
}

int FailWith(const CXmlFileFault& fault, const QString& strLibrary)
{
    ShowLibraryFault(fault, strLibrary);
    return CliFailure;
}

void PrintLines(QTextStream& out, const QStringList& lines)
{
    for (const QString& strLine : lines)
        out << strLine << u'\n';
}

// Section titles as start-up reads them.
int PrintTitles(const QString& strLibrary, QTextStream& out)
{
    CSectionTitlesCollection collection;
    CXmlFileFault fault;
    if (!CXMLSectionTitlesReaderWriter::ReadFile(strLibrary, collection, fault))
        return FailWith(fault, strLibrary);
    // Each title prints as key, tab, title, so a key with three titles gives three lines.
    for (const auto& [strKey, list] : collection.m_titles)
        for (const QString& strTitle : list)
            out << strKey << u'\t' << strTitle << u'\n';
    return CliSuccess;
}

using CQuery = std::function<bool(CXmlProfessionsReader&, QStringList&)>;

// The query a verb names, with how many words it takes after the library.
bool QueryFor(const QString& strVerb, const QStringList& words, CQuery& query)
{
    // A known verb with the wrong number of words is a usage error, for example "sections LIB"
    // without a profession.
    const qsizetype nWords = words.size();
    if (strVerb == u"professions" && nWords == 0)
        query = [](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetProfessions(list) && !list.isEmpty(); };
    else if (strVerb == u"sections" && nWords == 1)
        query = [words](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetSections(words[0], list); };
    else if (strVerb == u"items" && nWords == 2)
        query = [words](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetItems(words[0], words[1], list); };
    else if (strVerb == u"references" && nWords == 0)
        query = [](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetReferences(list); };
    else if (strVerb == u"degrees" && nWords == 0)
        query = [](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetDegrees(list); };
    else if (strVerb == u"schools" && nWords == 0)
        query = [](CXmlProfessionsReader& reader, QStringList& list)
        { return reader.GetSchools(list); };
    else
        return false;
    return true;
}
} // namespace

int RunLibraryCommand(const QStringList& args, QTextStream& out)
{
    // The verb and the library path are both required.
    if (args.size() < 2)
        return CliUsage;
    const QString& strVerb = args[0];
    const QString& strLibrary = args[1];
    const QStringList words = args.mid(2);
    // Titles are read without opening the professions reader.
    if (strVerb == u"titles")
        return words.isEmpty() ? PrintTitles(strLibrary, out) : CliUsage;

    CQuery query;
    if (!QueryFor(strVerb, words, query))
        return CliUsage;
    CXmlProfessionsReader reader;
    if (!reader.Open(strLibrary))
        return FailWith(reader.GetFault(), strLibrary);
    QStringList list;
    const bool bOk = query(reader, list);
    // The reader is closed before printing, whatever the query returned.
    reader.Close();
    if (!bOk)
        return Fail(IDS_DATABASE_CORRUPTED);
    PrintLines(out, list);
    return CliSuccess;
}
