// Times the profession import the way the program runs it, and shows that
// hostile sources end quickly and in bounded memory.
//
// import_bench [LIB]: LIB is the library imported into (a fresh copy each
// run); without it, the Database.xml beside the program (the shipped one).
//
// 1. Text sources of 100, 1,000 and 10,000 professions, 5 sections of 20
//    items each: the reading alone (open and every query, as the import asks
//    them) and the whole import into the library, with the growth per tenfold,
//    and the peak memory of one import in a process of its own.
// 2. Hostile sources of about 100 MB (binary text, binary INI, rich text
//    nested without end, a library cut short) and a Word package that unpacks
//    without end, each imported in a process of its own: the milliseconds to
//    the failure, the message it gave, and that process's peak memory, also
//    against the source's size.
//
// Prints one "name value" line per figure.

#include "BenchSupport.h"
#include "product/ProfessionImport.h"
#include "professions/import/ImportReaders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kReps = 3;
const QStringList kSections = {u"Objective"_s, u"Summary"_s, u"Skills"_s, u"Experience"_s,
                               u"Personal"_s};

[[noreturn]] void Fail(const char* message)
{
    qFatal("import_bench: %s", message);
}

void WriteFile(const QString& strPath, const QByteArray& bytes)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail("cannot write a source");
}

QByteArray TextSource(int nProfessions)
{
    QByteArray text;
    for (int p = 0; p < nProfessions; ++p)
    {
        text += "Imported Profession " + QByteArray::number(p) + "\n";
        for (const QString& strSection : kSections)
        {
            text += "\n" + strSection.toUtf8() + "\n";
            for (int i = 0; i < 20; ++i)
                text += "Item " + QByteArray::number(i) + " of " + strSection.toUtf8() +
                        " for profession " + QByteArray::number(p) + "\n";
        }
        text += "\n\n";
    }
    return text + "\n\nReferences\nAvailable on request\n";
}

// Open and every query, as the import reads a source.
double ReadAllMs(const QString& strSource)
{
    return ElapsedMs(
        [&strSource]
        {
            CSourceFault fault;
            auto pReader = OpenImportSource(u"txt"_s, strSource, fault);
            QStringList professions;
            if (!pReader || !pReader->GetProfessions(professions))
                Fail("cannot read the text source");
            for (const QString& strProfession : std::as_const(professions))
            {
                QStringList sections;
                pReader->GetSections(strProfession, sections);
                for (const QString& strSection : std::as_const(sections))
                {
                    QStringList items;
                    if (!pReader->GetItems(strProfession, strSection, items))
                        Fail("a section went missing");
                }
            }
        });
}

double ImportMs(const QString& strSource, const QString& strLibrary, const QTemporaryDir& dir)
{
    const QString strCopy = dir.filePath(u"library-copy.xml"_s);
    QFile::remove(strCopy);
    if (!QFile::copy(strLibrary, strCopy))
        Fail("cannot copy the library");
    int nImported = 0;
    const double dMs = ElapsedMs(
        [&]
        {
            if (!ImportProfessions(strSource, strCopy, nImported))
                Fail("the import failed");
        });
    return dMs;
}

long PeakKb();

// Runs in a process of its own: one import, then its peak memory.
int MeasureImportPeak(const QString& strSource, const QString& strLibrary)
{
    int nImported = 0;
    if (!ImportProfessions(strSource, strLibrary, nImported))
        Fail("the import failed");
    std::printf("%ld\n", PeakKb());
    return 0;
}

// The peak memory of importing the source in a fresh process, in kB.
long ImportPeakKb(const QString& strSource, const QString& strLibrary, const QTemporaryDir& dir)
{
    const QString strCopy = dir.filePath(u"library-copy.xml"_s);
    QFile::remove(strCopy);
    if (!QFile::copy(strLibrary, strCopy))
        Fail("cannot copy the library");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--import-peak"_s, strSource, strCopy});
    if (!child.waitForFinished(600000))
        Fail("the measuring process hung");
    return child.readAllStandardOutput().trimmed().toLong();
}

void TimeTextImports(const QString& strLibrary, const QTemporaryDir& dir)
{
    double dPreviousImport = 0;
    double dPreviousRead = 0;
    for (const int nProfessions : {100, 1000, 10000})
    {
        const QString strSource = dir.filePath(u"professions-%1.txt"_s.arg(nProfessions));
        WriteFile(strSource, TextSource(nProfessions));
        const double dRead = MedianMs(kReps, [&] { return ReadAllMs(strSource); });
        const double dImport =
            MedianMs(kReps, [&] { return ImportMs(strSource, strLibrary, dir); });
        const QByteArray prefix = "text_" + QByteArray::number(nProfessions) + "_";
        PrintFigure(prefix + "read_ms", dRead, 1);
        PrintFigure(prefix + "import_ms", dImport, 1);
        const double dPeakMb = ImportPeakKb(strSource, strLibrary, dir) / 1024.0;
        PrintFigure(prefix + "source_mb", QFileInfo(strSource).size() / 1048576.0, 2);
        PrintFigure(prefix + "peak_mb", dPeakMb, 1);
        if (dPreviousImport > 0)
        {
            PrintFigure(prefix + "read_growth_per_10x", dRead / dPreviousRead, 2);
            PrintFigure(prefix + "import_growth_per_10x", dImport / dPreviousImport, 2);
        }
        dPreviousRead = dRead;
        dPreviousImport = dImport;
    }
}

// The peak resident memory of this process image. (The peak that getrusage
// reports survives exec, and would be the parent's.)
long PeakKb()
{
    const QByteArray status = []
    {
        QFile file(u"/proc/self/status"_s);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const qsizetype nAt = status.indexOf("VmHWM:");
    return nAt < 0 ? 0
                   : status.mid(nAt + 6, status.indexOf('\n', nAt) - nAt - 6)
                         .trimmed()
                         .split(' ')
                         .value(0)
                         .toLong();
}

// Runs in a process of its own, so that its peak memory is the import's.
int MeasureHostileSource(const QString& strName, const QString& strSource,
                         const QString& strLibrary)
{
    const qint64 nBytes = QFileInfo(strSource).size();
    int nImported = 0;
    bool bImported = true;
    const double dMs =
        ElapsedMs([&] { bImported = ImportProfessions(strSource, strLibrary, nImported); });
    const QByteArray prefix = "hostile_" + strName.toUtf8() + "_";
    PrintFigure(prefix + "source_mb", nBytes / 1048576.0, 1);
    PrintFigure(prefix + "ms", dMs, 0);
    PrintGoal(prefix + "rejected", !bImported);
    PrintFigure(prefix + "peak_mb", PeakKb() / 1024.0, 0);
    PrintFigure(prefix + "peak_per_source_mb", PeakKb() / 1024.0 / (nBytes / 1048576.0), 2);
    std::fflush(stdout);
    return 0;
}

void TimeHostileSource(const QString& strName, const QString& strSource, const QString& strLibrary,
                       const QTemporaryDir& dir)
{
    const QString strCopy = dir.filePath(u"library-copy.xml"_s);
    QFile::remove(strCopy);
    QFile::copy(strLibrary, strCopy);
    std::fflush(stdout);
    QProcess::execute(QCoreApplication::applicationFilePath(),
                      {u"--hostile"_s, strName, strSource, strCopy});
    QFile::remove(strSource);
}

// Writes nChunks pieces from chunk(i) between head and tail, never holding the whole.
template <typename TChunk>
QString WriteChunked(const QString& strPath, const QByteArray& head, int nChunks, TChunk chunk,
                     const QByteArray& tail)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        Fail("cannot write a source");
    file.write(head);
    for (int i = 0; i < nChunks; ++i)
        file.write(chunk(i));
    file.write(tail);
    return strPath;
}

// A Word package whose document part unpacks to 1 GB of one letter.
QString WriteZipBomb(const QString& strPath)
{
    QuaZip zip(strPath);
    QuaZipFile part(&zip);
    if (!zip.open(QuaZip::mdCreate) ||
        !part.open(QIODevice::WriteOnly, QuaZipNewInfo(u"word/document.xml"_s)))
        Fail("cannot write the package");
    part.write("<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
               "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>");
    const QByteArray letters(1024 * 1024, 'A');
    for (int i = 0; i < 1024; ++i)
        part.write(letters);
    part.write("</w:t></w:r></w:p></w:body></w:document>");
    part.close();
    zip.close();
    return strPath;
}

void TimeHostileSources(const QString& strLibrary, const QTemporaryDir& dir)
{
    constexpr int kMegabytes = 100;
    const QByteArray megabyteOfNoise = []
    {
        QByteArray bytes(1024 * 1024, '\0');
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        return bytes;
    }();
    const auto noise = [&megabyteOfNoise](int) { return megabyteOfNoise; };
    const QByteArray profession = "<profession name=\"P\"><section name=\"Skills\"><item>An item "
                                  "of the library</item></section></profession>";
    const auto professions = [&profession](int)
    { return profession.repeated(1024 * 1024 / profession.size()); };
    const auto opening = [](int) { return QByteArray(512 * 1024, '{'); };

    TimeHostileSource(u"docx_bomb"_s, WriteZipBomb(dir.filePath(u"bomb.docx"_s)), strLibrary, dir);
    TimeHostileSource(u"binary_text"_s,
                      WriteChunked(dir.filePath(u"binary.txt"_s), {}, kMegabytes, noise, {}),
                      strLibrary, dir);
    TimeHostileSource(u"binary_ini"_s,
                      WriteChunked(dir.filePath(u"Binary.ini"_s), {}, kMegabytes, noise, {}),
                      strLibrary, dir);
    TimeHostileSource(u"library_cut_short"_s,
                      WriteChunked(dir.filePath(u"cut.xml"_s),
                                   "<?xml version=\"1.0\"?>\n<database><professions>", kMegabytes,
                                   professions, {}),
                      strLibrary, dir);
    // Half the file opens groups, the other half closes them.
    const QString strDeep =
        WriteChunked(dir.filePath(u"deep.rtf"_s), "{\\rtf1 ", kMegabytes, opening, {});
    {
        QFile file(strDeep);
        file.open(QIODevice::Append);
        for (int i = 0; i < kMegabytes; ++i)
            file.write(QByteArray(512 * 1024, '}'));
        file.write("}");
    }
    TimeHostileSource(u"deep_rtf"_s, strDeep, strLibrary, dir);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == u"--import-peak" && arguments.size() == 4)
        return MeasureImportPeak(arguments[2], arguments[3]);
    if (arguments.value(1) == u"--hostile" && arguments.size() == 5)
        return MeasureHostileSource(arguments[2], arguments[3], arguments[4]);
    const QString strLibrary =
        QFileInfo(application.arguments().value(1, QCoreApplication::applicationDirPath() +
                                                       u"/Database.xml"_s))
            .absoluteFilePath();
    if (!QFileInfo::exists(strLibrary))
        Fail("no library to import into");
    QTemporaryDir dir;
    if (!dir.isValid())
        Fail("no temporary folder");
    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    TimeTextImports(strLibrary, dir);
    TimeHostileSources(strLibrary, dir);
    return 0;
}
