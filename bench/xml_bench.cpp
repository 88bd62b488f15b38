// Times loading, releasing and writing a generated professions library with
// the XML toolkit, pugixml and QDomDocument, measures the heap our loaded tree
// keeps, and prints one "name value" line per figure, followed by whether each
// goal holds. It always exits 0 once the figures are printed: it reports, it does
// not judge. A parse that reads the wrong number of professions aborts the run,
// so no figure is ever taken from a failed load.

#include "BenchSupport.h"
#include "ProfessionsLibraryMaker.h"
#include "xml/XmlNode.h"
#include "xml/XmlTextFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <pugixml.hpp>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kDefaultReps = 7;
constexpr double kDefaultSizeMb = 10.0;
constexpr int kProfessionsPerMb = 100;

// Goals the toolkit is held to.
constexpr double kMaxRatioToPugixml = 1.5;
constexpr double kMinSpeedupOverQDom = 5.0;
constexpr double kMaxReleaseRatioToLoad = 0.25;
constexpr double kMaxTreeRatioToFile = 2.0;
constexpr double kMaxPeakRatioToFile = 3.0;

struct CBenchSettings
{
    int nReps = kDefaultReps;
    int nProfessions = 1000;
};

// Ends the run through qFatal, which aborts by default. In a peak child this gives an abnormal
// exit, which PeakOfLoadInChild reports as a failed measurement.
[[noreturn]] void Fail(const QString& strMessage)
{
    qFatal("xml_bench: %s", qPrintable(strMessage));
}

// A bad command line exits with status 2 instead of aborting, so a usage mistake can be told apart
// from a failed measurement.
[[noreturn]] void UsageError(const QString& strMessage)
{
    std::fprintf(stderr, "xml_bench: %s\n", qPrintable(strMessage));
    std::exit(2);
}

// --- Memory -------------------------------------------------------------

// Bytes the allocator has handed out and not yet taken back: small blocks in
// the arenas plus large ones mapped on their own.
qint64 HeapBytesInUse()
{
    // mallinfo2 reports size_t fields, so the sum does not wrap for heaps above 2 GB.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// Only what fn leaves allocated counts: memory it takes and gives back in between adds nothing.
// The result is negative if fn frees more than it keeps.
template <typename Fn> qint64 HeapGrowth(Fn&& fn)
{
    const qint64 before = HeapBytesInUse();
    fn();
    return HeapBytesInUse() - before;
}

// The largest resident set of this process so far (VmHWM), which starts
// afresh when a program is started; getrusage would report the parent's peak
// instead, since Linux carries ru_maxrss over an exec.
qint64 PeakResidentBytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(u"cannot read /proc/self/status"_s);
    const QByteArray prefix = QByteArrayLiteral("VmHWM:");
    // Each line read keeps its newline, so only the end of the file yields an empty line and stops
    // the loop.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').constFirst().toLongLong() * 1024;
    Fail(u"/proc/self/status has no VmHWM line"_s);
}

// --- Loading and writing ------------------------------------------------

QByteArray FileName(const QString& strPath)
{
    // pugixml takes a char path, so the name is converted to the local 8-bit file name encoding.
    return QFile::encodeName(strPath);
}

void LoadOurs(const QString& strPath, CXmlNode& root)
{
    // Both outputs are ignored; only the return value decides, and the reason comes from
    // g_xmlParseDefaults.
    bool bLoaded = false;
    QString strLoadedPath;
    if (!LoadXmlFile(strPath, root, bLoaded, strLoadedPath))
        Fail(u"our parser failed: "_s + g_xmlParseDefaults.strErrorMessage);
}

void LoadPugixml(const QString& strPath, pugi::xml_document& doc)
{
    const pugi::xml_parse_result result = doc.load_file(FileName(strPath).constData());
    if (!result)
        Fail(u"pugixml failed: "_s + QString::fromUtf8(result.description()));
}

void LoadQDom(const QString& strPath, QDomDocument& doc)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"cannot open "_s + strPath);
    QString strError;
    // The whole file is read into memory first, so the QDomDocument figure includes reading the
    // file as well as parsing it.
    if (!doc.setContent(file.readAll(), &strError))
        Fail(u"QDomDocument failed: "_s + strError);
}

void WriteOurs(CXmlNode& root, const QString& strPath)
{
    // GetXml builds the complete text in memory before WriteUnicodeTextFile stores it, so the
    // write figure covers both.
    if (!WriteUnicodeTextFile(root.GetXml(g_xmlWriteDefaults), strPath))
        Fail(u"cannot write "_s + strPath);
}

void WritePugixml(const pugi::xml_document& doc, const QString& strPath)
{
    const unsigned flags = pugi::format_default | pugi::format_write_bom;
    if (!doc.save_file(FileName(strPath).constData(), "\t", flags, pugi::encoding_utf16_le))
        Fail(u"pugixml cannot write "_s + strPath);
}

qint64 CountProfessions(const CXmlNode& root)
{
    // A missing professions element counts as 0, which RequireProfessions rejects because at least
    // one profession is always asked for.
    const CXmlNode* list = root.GetChild(u"professions");
    return list ? static_cast<qint64>(list->GetChildren(u"profession").size()) : 0;
}

qint64 CountProfessions(const pugi::xml_document& doc)
{
    // A missing element gives pugixml's empty node, whose children range is empty, so a wrong
    // shape counts 0 rather than crashing.
    const auto professions = doc.child("database").child("professions").children("profession");
    return std::distance(professions.begin(), professions.end());
}

qint64 CountProfessions(const QDomDocument& doc)
{
    const QDomElement list = doc.documentElement().firstChildElement(u"professions"_s);
    // elementsByTagName counts profession elements at any depth below professions, while the other
    // two overloads count only direct children.
    return list.elementsByTagName(u"profession"_s).size();
}

void RequireProfessions(const QString& strParser, qint64 nRead, int nExpected)
{
    // A mismatch aborts, so no figure is ever taken from a tree that lacks professions.
    if (nRead != nExpected)
        Fail(u"%1 read %2 professions instead of %3"_s.arg(strParser).arg(nRead).arg(nExpected));
}

// --- The library file ---------------------------------------------------

qint64 WriteLibrary(const QString& strPath, int nProfessions)
{
    // The library is generated and written by our own writer. All three parsers then read that
    // same file, and its size is the denominator of every memory ratio.
    const std::unique_ptr<CXmlNode> library = BuildProfessionsLibrary(nProfessions);
    WriteOurs(*library, strPath);
    return QFileInfo(strPath).size();
}

// --- Measurements -------------------------------------------------------

struct CFigures
{
    qint64 nFileBytes = 0;
    double loadOursMs = 0;
    double loadPugixmlMs = 0;
    double loadQDomMs = 0;
    double releaseOursMs = 0;
    double releasePugixmlMs = 0;
    qint64 nTreeNodes = 0;
    double writeOursMs = 0;
    double writePugixmlMs = 0;
    qint64 nTreeBytesOurs = 0;
    qint64 nTreeBytesPugixml = 0;
    qint64 nPeakBytesOurs = 0;
    qint64 nPeakBytesPugixml = 0;
};

// One timed load into a fresh tree, checked afterwards; the tree is released
// after the clock has stopped.
double TimeLoadOurs(const QString& strPath, int nProfessions)
{
    CXmlNode root;
    const double ms = ElapsedMs([&] { LoadOurs(strPath, root); });
    // The count runs after the clock stops, so walking the tree is not part of the load figure.
    RequireProfessions(u"our parser"_s, CountProfessions(root), nProfessions);
    return ms;
}

double TimeLoadPugixml(const QString& strPath, int nProfessions)
{
    pugi::xml_document doc;
    const double ms = ElapsedMs([&] { LoadPugixml(strPath, doc); });
    RequireProfessions(u"pugixml"_s, CountProfessions(doc), nProfessions);
    return ms;
}

double TimeLoadQDom(const QString& strPath, int nProfessions)
{
    QDomDocument doc;
    const double ms = ElapsedMs([&] { LoadQDom(strPath, doc); });
    RequireProfessions(u"QDomDocument"_s, CountProfessions(doc), nProfessions);
    return ms;
}

// One timed release of a freshly loaded tree; the load stays outside the
// clock.
double TimeReleaseOurs(const QString& strPath)
{
    // The tree lives on the heap so that reset() destroys it exactly inside the timed lambda.
    auto root = std::make_unique<CXmlNode>();
    LoadOurs(strPath, *root);
    return ElapsedMs([&] { root.reset(); });
}

double TimeReleasePugixml(const QString& strPath)
{
    auto doc = std::make_unique<pugi::xml_document>();
    LoadPugixml(strPath, *doc);
    return ElapsedMs([&] { doc.reset(); });
}

// Elements, comments and CDATA sections below the root, counted without
// recursion.
qint64 CountNodes(const CXmlNode& root)
{
    // Each node adds the number of its direct children, so the root itself is not counted. For
    // example, a root with one child that holds two children gives 1 + 2 = 3.
    qint64 nNodes = 0;
    // An explicit stack of pending nodes keeps a deep tree from exhausting the call stack.
    std::vector<const CXmlNode*> pending{&root};
    while (!pending.empty())
    {
        const CXmlNode* node = pending.back();
        pending.pop_back();
        for (const std::unique_ptr<CXmlNode>& child : node->Children())
            pending.push_back(child.get());
        nNodes += qint64(node->Children().size());
    }
    return nNodes;
}

void MeasureLoads(const CBenchSettings& settings, const QString& strPath, CFigures& figures)
{
    const int nReps = settings.nReps;
    const int n = settings.nProfessions;
    // Each parser's runs finish before the next parser starts. Every run loads into its own fresh
    // tree or document.
    figures.loadOursMs = MedianMs(nReps, [&] { return TimeLoadOurs(strPath, n); });
    figures.loadPugixmlMs = MedianMs(nReps, [&] { return TimeLoadPugixml(strPath, n); });
    figures.loadQDomMs = MedianMs(nReps, [&] { return TimeLoadQDom(strPath, n); });
    figures.releaseOursMs = MedianMs(nReps, [&] { return TimeReleaseOurs(strPath); });
    figures.releasePugixmlMs = MedianMs(nReps, [&] { return TimeReleasePugixml(strPath); });
}

// Measures the heap each loaded tree keeps (the text read from the file is
// released by then), then times writing those trees back to files.
void MeasureTreesAndWrites(const CBenchSettings& settings, const QString& strPath,
                           const QTemporaryDir& dir, CFigures& figures)
{
    auto root = std::make_unique<CXmlNode>();
    // root is allocated before the measurement starts, so the growth counts only the loaded
    // content and not the empty node.
    figures.nTreeBytesOurs = HeapGrowth([&] { LoadOurs(strPath, *root); });
    RequireProfessions(u"our parser"_s, CountProfessions(*root), settings.nProfessions);
    figures.nTreeNodes = CountNodes(*root);

    // The tree from our parser is still alive here. The growth is a difference, so that tree does
    // not enter pugixml's figure.
    auto doc = std::make_unique<pugi::xml_document>();
    figures.nTreeBytesPugixml = HeapGrowth([&] { LoadPugixml(strPath, *doc); });
    RequireProfessions(u"pugixml"_s, CountProfessions(*doc), settings.nProfessions);

    const QString strOursOut = dir.filePath(u"written_ours.xml"_s);
    const QString strPugixmlOut = dir.filePath(u"written_pugixml.xml"_s);
    // The writes reuse the trees kept alive above, and every repetition overwrites the same output
    // file.
    figures.writeOursMs =
        MedianMs(settings.nReps, [&] { return ElapsedMs([&] { WriteOurs(*root, strOursOut); }); });
    figures.writePugixmlMs = MedianMs(
        settings.nReps, [&] { return ElapsedMs([&] { WritePugixml(*doc, strPugixmlOut); }); });
}

// The peak of a load, text buffers included, is the growth of the peak
// resident set of a fresh process that does nothing but that load.
qint64 PeakOfLoadInChild(const QString& strParser, const QString& strPath)
{
    // The child is this same program in its hidden peak mode, and it is waited for with no time
    // limit.
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {u"--peak-child"_s, strParser, u"--file"_s, strPath});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        Fail(u"the peak measurement of %1 failed"_s.arg(strParser));
    bool bOk = false;
    // The child prints a single number; trimming drops its newline before the conversion.
    const qint64 nPeak = child.readAllStandardOutput().trimmed().toLongLong(&bOk);
    if (!bOk)
        Fail(u"the peak measurement of %1 printed no figure"_s.arg(strParser));
    return nPeak;
}

int RunPeakChild(const QString& strParser, const QString& strPath)
{
    // The baseline is taken after the application and option parsing are set up, so the growth
    // covers only the load and its text buffers.
    const qint64 before = PeakResidentBytes();
    if (strParser == u"ours")
    {
        CXmlNode root;
        LoadOurs(strPath, root);
    }
    else
    {
        pugi::xml_document doc;
        LoadPugixml(strPath, doc);
    }
    // VmHWM never falls, so the peak reached during the load still shows after the tree has been
    // released at the end of the block.
    std::printf("%lld\n", static_cast<long long>(PeakResidentBytes() - before));
    return 0;
}

// --- Report -------------------------------------------------------------

void PrintFigures(const CBenchSettings& settings, const CFigures& f)
{
    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    PrintCount("reps", settings.nReps);
    PrintCount("professions", settings.nProfessions);
    PrintCount("file_bytes", f.nFileBytes);
    PrintFigure("load_ours_ms", f.loadOursMs, 1);
    PrintFigure("load_pugixml_ms", f.loadPugixmlMs, 1);
    PrintFigure("load_qdom_ms", f.loadQDomMs, 1);
    // A ratio above 1 means our parser is slower than the other.
    PrintFigure("load_ratio_ours_pugixml", f.loadOursMs / f.loadPugixmlMs, 2);
    PrintFigure("load_ratio_ours_qdom", f.loadOursMs / f.loadQDomMs, 2);
    PrintFigure("release_ours_ms", f.releaseOursMs, 1);
    PrintFigure("release_pugixml_ms", f.releasePugixmlMs, 1);
    PrintFigure("release_ratio_to_load", f.releaseOursMs / f.loadOursMs, 2);
    PrintFigure("write_ours_ms", f.writeOursMs, 1);
    PrintFigure("write_pugixml_ms", f.writePugixmlMs, 1);
    PrintFigure("write_ratio_ours_pugixml", f.writeOursMs / f.writePugixmlMs, 2);
    PrintCount("tree_nodes", f.nTreeNodes);
    PrintCount("tree_bytes_ours", f.nTreeBytesOurs);
    // For example, a 20 MB tree from a 10 MB file prints 2.00, which is exactly the tree memory
    // goal.
    PrintFigure("tree_ratio_to_file", double(f.nTreeBytesOurs) / f.nFileBytes, 2);
    PrintCount("tree_bytes_pugixml", f.nTreeBytesPugixml);
    PrintFigure("tree_ratio_pugixml_to_file", double(f.nTreeBytesPugixml) / f.nFileBytes, 2);
    PrintCount("peak_load_bytes_ours", f.nPeakBytesOurs);
    PrintFigure("peak_ratio_ours_to_file", double(f.nPeakBytesOurs) / f.nFileBytes, 2);
    PrintCount("peak_load_bytes_pugixml", f.nPeakBytesPugixml);
}

void PrintGoals(const CFigures& f)
{
    // If pugixml loads in 100 ms, this goal holds for our loads up to 150 ms.
    PrintGoal("goal_load_ratio", f.loadOursMs <= kMaxRatioToPugixml * f.loadPugixmlMs);
    PrintGoal("goal_write_ratio", f.writeOursMs <= kMaxRatioToPugixml * f.writePugixmlMs);
    // For example, an own load of 40 ms meets the goal only if QDomDocument needs at least 200 ms.
    PrintGoal("goal_load_faster_than_qdom", kMinSpeedupOverQDom * f.loadOursMs <= f.loadQDomMs);
    PrintGoal("goal_release_ratio", f.releaseOursMs <= kMaxReleaseRatioToLoad * f.loadOursMs);
    PrintGoal("goal_tree_memory",
              double(f.nTreeBytesOurs) <= kMaxTreeRatioToFile * double(f.nFileBytes));
    PrintGoal("goal_peak_memory",
              double(f.nPeakBytesOurs) <= kMaxPeakRatioToFile * double(f.nFileBytes));
}

int RunBenchmark(const CBenchSettings& settings)
{
    // The folder and every file written into it are removed when dir goes out of scope at the end
    // of the function.
    QTemporaryDir dir;
    if (!dir.isValid())
        Fail(u"cannot create a temporary folder"_s);
    const QString strPath = dir.filePath(u"professions.xml"_s);

    CFigures figures;
    figures.nFileBytes = WriteLibrary(strPath, settings.nProfessions);
    // The heap figures are taken first, then the timed loads, then the peaks in child processes.
    MeasureTreesAndWrites(settings, strPath, dir, figures);
    MeasureLoads(settings, strPath, figures);
    // Each peak is measured in a separate process because this process's VmHWM already includes
    // every earlier load and would hide the growth.
    figures.nPeakBytesOurs = PeakOfLoadInChild(u"ours"_s, strPath);
    figures.nPeakBytesPugixml = PeakOfLoadInChild(u"pugixml"_s, strPath);

    PrintFigures(settings, figures);
    PrintGoals(figures);
    return 0;
}

// --- Command line -------------------------------------------------------

int PositiveNumber(const QString& strValue, const char* name)
{
    bool bOk = false;
    // Text that is not a number fails the conversion, and the n < 1 check rejects zero and
    // negative values.
    const int n = strValue.toInt(&bOk);
    if (!bOk || n < 1)
        UsageError(u"--%1 needs a positive whole number"_s.arg(QLatin1StringView(name)));
    return n;
}

int ProfessionsForSize(const QString& strValue)
{
    bool bOk = false;
    const double sizeMb = strValue.toDouble(&bOk);
    if (!bOk || sizeMb <= 0)
        UsageError(u"--size-mb needs a positive number"_s);
    // For example, 10 MB gives 10 * 100 = 1000 professions, and 0.001 MB rounds to 0, which is
    // raised to 1.
    return std::max(1, qRound(sizeMb * kProfessionsPerMb));
}
} // namespace

int main(int argc, char* argv[])
{
    // The application object is needed for option parsing and for applicationFilePath when the
    // peak child is started.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Times the XML toolkit against pugixml and QDomDocument on a generated library."_s);
    parser.addHelpOption();
    const QCommandLineOption repsOption(u"reps"_s, u"Timed runs per figure (median)."_s, u"N"_s,
                                        QString::number(kDefaultReps));
    const QCommandLineOption sizeOption(u"size-mb"_s, u"Approximate library size in MB."_s, u"N"_s,
                                        QString::number(kDefaultSizeMb));
    QCommandLineOption peakChildOption(u"peak-child"_s, u"Internal: measure one load."_s,
                                       u"parser"_s);
    QCommandLineOption fileOption(u"file"_s, u"Internal: the file to load."_s, u"path"_s);
    // The child-only options are kept out of the help text.
    peakChildOption.setFlags(QCommandLineOption::HiddenFromHelp);
    fileOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({repsOption, sizeOption, peakChildOption, fileOption});
    parser.process(app);

    // Child mode ignores --reps and --size-mb. Any parser name other than "ours" loads with
    // pugixml. Without --file the path is empty, the load fails and the child aborts.
    if (parser.isSet(peakChildOption))
        return RunPeakChild(parser.value(peakChildOption), parser.value(fileOption));

    CBenchSettings settings;
    // When an option is not given, value() returns its default text, "7" for the runs and "10" for
    // the size.
    settings.nReps = PositiveNumber(parser.value(repsOption), "reps");
    settings.nProfessions = ProfessionsForSize(parser.value(sizeOption));
    return RunBenchmark(settings);
}
