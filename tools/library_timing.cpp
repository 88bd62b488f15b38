// library_timing LIB [PROFESSION]
//
// Times what a new résumé reads from the professions library: open the file,
// the profession's sections, the items of each section and the shared
// references. Prints the median of 7 runs of that read, and of the same read
// with the reader's tree released, as one "name value" line each. Without a
// profession, the one in the middle of the library is read.

#include "professions/XmlProfessionsReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
constexpr int kRuns = 7;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reads the profession's suggestions; returns the number of texts read, or -1.
qsizetype ReadSuggestions(CXmlProfessionsReader& reader, const QString& strLibrary,
                          const QString& strProfession)
{
    QStringList sections;
    if (!reader.Open(strLibrary) || !reader.GetSections(strProfession, sections))
        return -1;
    qsizetype nTexts = 0;
    for (const QString& strSection : sections)
    {
        QStringList items;
        if (!reader.GetItems(strProfession, strSection, items))
            return -1;
        nTexts += items.size();
    }
    QStringList references;
    if (!reader.GetReferences(references))
        return -1;
    reader.Close();
    return nTexts + references.size();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3)
    {
        std::fprintf(stderr, "usage: library_timing LIB [PROFESSION]\n");
        return 2;
    }
    const QString strLibrary = args[1];
    QString strProfession = args.value(2);
    if (strProfession.isEmpty())
    {
        CXmlProfessionsReader reader;
        QStringList professions;
        if (!reader.Open(strLibrary) || !reader.GetProfessions(professions) ||
            professions.isEmpty())
        {
            std::fprintf(stderr, "library_timing: cannot read the professions\n");
            return 1;
        }
        strProfession = professions[professions.size() / 2];
    }

    qsizetype nTexts = 0;
    std::vector<double> readTimes;
    std::vector<double> wholeTimes;
    for (int i = 0; i <= kRuns; ++i) // the first run warms the file cache and is not counted
    {
        const auto start = std::chrono::steady_clock::now();
        auto reader = std::make_unique<CXmlProfessionsReader>();
        nTexts = ReadSuggestions(*reader, strLibrary, strProfession);
        const double readMs = MillisecondsSince(start);
        reader.reset();
        const double wholeMs = MillisecondsSince(start);
        if (nTexts < 0)
        {
            std::fprintf(stderr, "library_timing: cannot read \"%s\"\n",
                         qUtf8Printable(strProfession));
            return 1;
        }
        if (i > 0)
        {
            readTimes.push_back(readMs);
            wholeTimes.push_back(wholeMs);
        }
    }
    std::printf("library_bytes %lld\n", static_cast<long long>(QFileInfo(strLibrary).size()));
    std::printf("profession %s\n", qUtf8Printable(strProfession));
    std::printf("texts_read %lld\n", static_cast<long long>(nTexts));
    std::printf("runs %d\n", kRuns);
    std::printf("open_and_read_ms %.1f\n", Median(readTimes));
    std::printf("open_read_and_release_ms %.1f\n", Median(wholeTimes));
    return 0;
}
