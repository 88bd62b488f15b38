// Times the professions library the way the program uses it: reading one
// profession's suggestions as a new résumé does (open, its sections, the items
// of each, the references), against the bare parse of the same file, also
// with the release of the tree that was read; and
// merging 1,000 professions into the library and saving it, as an import
// does. Prints one "name value" line per figure and whether the goal holds.
//
// library_bench [LIB [PROFESSION]]: without arguments the library is a
// generated one of 1,000 professions; with LIB it is that file (the shipped
// library, say), read for PROFESSION or for the profession in its middle.

#include "BenchSupport.h"
#include "ProfessionsLibraryMaker.h"
#include "professions/XmlProfessionsReader.h"
#include "professions/XmlProfessionsWriter.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kReps = 7;
constexpr int kProfessions = 1000;
constexpr int kMergedProfessions = 1000;
constexpr double kMaxReadRatio = 1.2;
constexpr double kMaxNewResumeRatio = 1.3;
const QStringList kSections = {u"Objective"_s, u"Summary"_s, u"Skills"_s, u"Experience"_s,
                               u"Personal"_s};

[[noreturn]] void Fail(const char* message)
{
    qFatal("library_bench: %s", message);
}

void WriteLibrary(const QString& strPath)
{
    std::unique_ptr<CXmlNode> root = BuildProfessionsLibrary(kProfessions);
    if (!WriteUnicodeTextFile(root->GetXml(g_xmlWriteDefaults), strPath))
        Fail("cannot write the library");
}

// What a new résumé reads of its profession; returns the number of texts.
qsizetype ReadSuggestions(CXmlProfessionsReader& reader, const QString& strPath,
                          const QString& strProfession)
{
    QStringList sections;
    if (!reader.Open(strPath) || !reader.GetSections(strProfession, sections))
        Fail("cannot read the profession");
    qsizetype nTexts = 0;
    for (const QString& strSection : sections)
    {
        QStringList items;
        reader.GetItems(strProfession, strSection, items);
        nTexts += items.size();
    }
    QStringList references;
    reader.GetReferences(references);
    reader.Close();
    return nTexts + references.size();
}

QStringList MergedItems(int nProfession, const QString& strSection)
{
    QStringList items;
    for (int i = 0; i < 20; ++i)
        items.append(
            u"Imported %1 item %2 of profession %3"_s.arg(strSection).arg(i).arg(nProfession));
    return items;
}

void MergeProfessions(const QString& strPath)
{
    CXmlProfessionsWriter writer;
    if (!writer.Open(strPath, false))
        Fail("cannot open the library for writing");
    for (int n = 0; n < kMergedProfessions; ++n)
    {
        const QString strName = u"Imported Profession %1"_s.arg(n, 4, 10, QChar(u'0'));
        writer.AddProfession(strName);
        for (const QString& strSection : kSections)
            writer.AddItems(strName, strSection, MergedItems(n, strSection));
    }
    if (!writer.Save() || !writer.Close())
        Fail("cannot save the merged library");
}

QString MiddleProfession(const QString& strLibrary)
{
    CXmlProfessionsReader reader;
    QStringList professions;
    if (!reader.Open(strLibrary) || !reader.GetProfessions(professions) || professions.isEmpty())
        Fail("cannot read the library's professions");
    return professions[professions.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 3)
    {
        std::fprintf(stderr, "usage: library_bench [LIB [PROFESSION]]\n");
        return 2;
    }
    QTemporaryDir dir;
    QString strLibrary = args.value(1);
    QString strProfession = args.value(2);
    if (strLibrary.isEmpty())
    {
        strLibrary = dir.filePath(u"Database.xml"_s);
        WriteLibrary(strLibrary);
        strProfession = u"Profession %1"_s.arg(kProfessions / 2, 4, 10, QChar(u'0'));
    }
    else if (strProfession.isEmpty())
        strProfession = MiddleProfession(strLibrary);
    {
        CXmlProfessionsReader reader;
        if (ReadSuggestions(reader, strLibrary, strProfession) <= 0)
            Fail("the profession's suggestions are missing");
    }

    // Each timed part stops before its tree is released, so that parsing and
    // reading are compared on equal terms; releasing is timed on its own.

    const double parseMs =
        MedianMs(kReps,
                 [&]
                 {
                     CXmlNode root;
                     bool bLoaded = false;
                     QString strLoaded;
                     return ElapsedMs(
                         [&]
                         {
                             if (!LoadXmlFile(strLibrary, root, bLoaded, strLoaded))
                                 Fail("cannot parse the library");
                         });
                 });
    const double readMs =
        MedianMs(kReps,
                 [&]
                 {
                     CXmlProfessionsReader reader;
                     return ElapsedMs([&] { ReadSuggestions(reader, strLibrary, strProfession); });
                 });
    const double releaseMs = MedianMs(kReps,
                                      [&]
                                      {
                                          auto reader = std::make_unique<CXmlProfessionsReader>();
                                          ReadSuggestions(*reader, strLibrary, strProfession);
                                          return ElapsedMs([&] { reader.reset(); });
                                      });
    // What a new résumé costs in all: reading the suggestions and releasing
    // the tree they were read from.
    const double newResumeMs =
        MedianMs(kReps,
                 [&]
                 {
                     return ElapsedMs(
                         [&]
                         {
                             CXmlProfessionsReader reader;
                             ReadSuggestions(reader, strLibrary, strProfession);
                         });
                 });
    const QString strMerged = dir.filePath(u"Merged.xml"_s);
    const double mergeMs = MedianMs(kReps,
                                    [&]
                                    {
                                        QFile::remove(strMerged);
                                        QFile::copy(strLibrary, strMerged);
                                        return ElapsedMs([&] { MergeProfessions(strMerged); });
                                    });

    PrintCount("reps", kReps);
    std::printf("profession %s\n", qUtf8Printable(strProfession));
    PrintCount("library_bytes", QFileInfo(strLibrary).size());
    PrintFigure("parse_ms", parseMs, 1);
    PrintFigure("read_suggestions_ms", readMs, 1);
    PrintFigure("read_ratio_to_parse", readMs / parseMs, 2);
    PrintFigure("release_tree_ms", releaseMs, 1);
    PrintFigure("new_resume_with_release_ms", newResumeMs, 1);
    PrintFigure("new_resume_ratio_to_parse", newResumeMs / parseMs, 2);
    PrintFigure("merge_1000_and_save_ms", mergeMs, 1);
    PrintCount("merged_library_bytes", QFileInfo(strMerged).size());
    PrintGoal("goal_read_ratio", readMs / parseMs <= kMaxReadRatio);
    PrintGoal("goal_new_resume_ratio", newResumeMs / parseMs <= kMaxNewResumeRatio);
    return 0;
}
