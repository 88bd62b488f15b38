// Hostile inputs inside the size limits, each given to vitaforge-cli in a
// process of its own: the time to its end, that process's peak memory, and
// whether both stay within the goal.
//
// hostile_bench [LIB]: LIB is the library the command line uses (a fresh copy
// for each run); without it, the Database.xml beside the program.
//
// Every input is generated here at run time. For each case one line:
//
// The commands: import for professions sources, resume-from-json for JSON
// Resume, export for templates.
//
//   case NAME input_bytes N ms T peak_mb M over_base_mb B per_input_byte R
//        exit E within ok|MISSED
//
// where over_base_mb is the peak less the peak of the same command on a tiny
// input (the program and its library), per_input_byte is that over the
// input's bytes, and "within" holds when the peak above the base is at most
// 20 times the input and the whole peak at most 1 GB. Cases that come in two
// sizes then print "linear NAME growth G for size_ratio S ok|MISSED": the
// whole process's time (at least 50 ms, below which it is start-up noise)
// grows no faster than twice the size.

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace Qt::Literals::StringLiterals;

namespace
{
[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "hostile_bench: %s\n", what);
    std::exit(1);
}

struct CRun
{
    double dMs = 0;
    double dPeakMb = 0;
    int nExit = -1;
};

// Runs the program with the arguments, its output dropped; the time and the
// peak memory of that child alone (wait4 gives the child's own usage).
CRun RunChild(const QString& strProgram, const QStringList& args)
{
    std::vector<QByteArray> storage{strProgram.toLocal8Bit()};
    for (const QString& strArg : args)
        storage.push_back(strArg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    CRun run;
    pid_t pid = 0;
    rusage usage{};
    int nStatus = 0;
    run.dMs = ElapsedMs(
        [&]
        {
            if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
                Fail("cannot start vitaforge-cli");
            if (wait4(pid, &nStatus, 0, &usage) != pid)
                Fail("lost the child");
        });
    posix_spawn_file_actions_destroy(&actions);
    run.dPeakMb = usage.ru_maxrss / 1024.0;
    run.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return run;
}

// Writes nChunks pieces from chunk(i) after head and before tail.
QString WriteChunked(const QString& strPath, const QByteArray& head, qint64 nChunks,
                     const std::function<QByteArray(qint64)>& chunk, const QByteArray& tail)
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        Fail("cannot write an input");
    file.write(head);
    for (qint64 i = 0; i < nChunks; ++i)
        file.write(chunk(i));
    file.write(tail);
    return strPath;
}

// A Word package whose document holds nDepth paragraphs, each inside the last.
QString WriteNestedDocx(const QString& strPath, qint64 nDepth)
{
    QuaZip zip(strPath);
    QuaZipFile part(&zip);
    if (!zip.open(QuaZip::mdCreate) ||
        !part.open(QIODevice::WriteOnly, QuaZipNewInfo(u"word/document.xml"_s)))
        Fail("cannot write the package");
    part.write("<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
               "wordprocessingml/2006/main\"><w:body>");
    const QByteArray opening = QByteArray("<w:p>").repeated(1 << 16);
    for (qint64 n = 0; n < nDepth; n += 1 << 16)
        part.write(opening);
    const QByteArray closing = QByteArray("</w:p>").repeated(1 << 16);
    for (qint64 n = 0; n < nDepth; n += 1 << 16)
        part.write(closing);
    part.write("</w:body></w:document>");
    part.close();
    zip.close();
    return strPath;
}

constexpr double kNoiseMs = 50;

// Text as a template holds it: UTF-16LE after a byte-order mark at the start.
QByteArray Utf16(const char* text, bool bMark = false)
{
    const QString strText = QString::fromLatin1(text);
    return (bMark ? QByteArray("\xFF\xFE") : QByteArray()) +
           QByteArray(reinterpret_cast<const char*>(strText.utf16()), strText.size() * 2);
}

class CBench
{
public:
    CBench(const QString& strLibrary, const QTemporaryDir& dir)
        : m_strLibrary(strLibrary), m_dir(dir),
          m_strCli(QCoreApplication::applicationDirPath() + u"/vitaforge-cli"_s)
    {
        if (!QFileInfo::exists(m_strCli))
            Fail("no vitaforge-cli beside the benchmark");
        qputenv("XDG_CONFIG_HOME", dir.filePath(u"config"_s).toLocal8Bit());
        qputenv("HOME", dir.path().toLocal8Bit());
    }

    // The command for an input: import, or resume-from-json.
    QStringList Command(const QString& strInput) const
    {
        if (strInput.endsWith(u".vft"_s))
            return {u"export"_s,   strInput, u"-o"_s,        m_dir.filePath(u"out.txt"_s),
                    u"--format"_s, u"txt"_s, u"--library"_s, Library()};
        if (strInput.endsWith(u".json"_s))
            return {u"resume-from-json"_s,
                    strInput,
                    u"-o"_s,
                    m_dir.filePath(u"out.vft"_s),
                    u"--profession"_s,
                    u"Accountant"_s,
                    u"--library"_s,
                    Library()};
        return {u"import"_s, strInput, u"--library"_s, Library()};
    }

    CRun Run(const QString& strInput) const
    {
        QFile::remove(m_dir.filePath(u"out.vft"_s));
        return RunChild(m_strCli, Command(strInput));
    }

    // The tiny input's run for each command, the base of the others.
    void Base(const QString& strVerb, const QString& strTiny)
    {
        CRun base = Run(strTiny);
        base.dMs = std::min(base.dMs, Run(strTiny).dMs);
        m_bases[strVerb] = base;
        std::printf("base %s ms %.0f peak_mb %.1f exit %d\n", qPrintable(strVerb), base.dMs,
                    base.dPeakMb, base.nExit);
    }

    // One input; returns the whole process's time. (The base is a small
    // import that loads and writes the library, which a refused input never
    // does, so time above the base understated small inputs and made linear
    // cases look quadratic.)
    double Case(const QString& strName, const QString& strInput)
    {
        const qint64 nBytes = QFileInfo(strInput).size();
        const CRun run = Run(strInput);
        const CRun& base = m_bases.value(Command(strInput).first());
        const double dOver = std::max(0.0, run.dPeakMb - base.dPeakMb);
        const double dPerByte = dOver * 1048576.0 / double(nBytes);
        const bool bWithin = dPerByte <= 20 && run.dPeakMb <= 1024;
        std::printf("case %s input_bytes %lld ms %.0f peak_mb %.1f over_base_mb %.1f "
                    "per_input_byte %.2f exit %d within %s\n",
                    qPrintable(strName), nBytes, run.dMs, run.dPeakMb, dOver, dPerByte, run.nExit,
                    bWithin ? "ok" : "MISSED");
        std::fflush(stdout);
        QFile::remove(strInput);
        return std::max(1.0, run.dMs);
    }

    // The same input at two sizes: the time grows in proportion to the size.
    void Pair(const QString& strName, const std::function<QString(qint64)>& make, qint64 nSmall,
              qint64 nLarge)
    {
        const QString strSmall = make(nSmall);
        const qint64 nSmallBytes = QFileInfo(strSmall).size();
        const double dSmall = Case(strName + u"_small"_s, strSmall);
        const QString strLarge = make(nLarge);
        const qint64 nLargeBytes = QFileInfo(strLarge).size();
        const double dLarge = Case(strName + u"_large"_s, strLarge);
        const double dSizeRatio = double(nLargeBytes) / double(nSmallBytes);
        // Times of a few tens of milliseconds are start-up noise: such a case
        // ends at once whatever its size.
        const double dGrowth = std::max(dLarge, kNoiseMs) / std::max(dSmall, kNoiseMs);
        std::printf("linear %s growth %.2f for size_ratio %.2f %s\n", qPrintable(strName), dGrowth,
                    dSizeRatio, dGrowth <= 2 * dSizeRatio ? "ok" : "MISSED");
        std::fflush(stdout);
    }

    QString Path(const QString& strName) const { return m_dir.filePath(strName); }

private:
    QString Library() const
    {
        const QString strCopy = m_dir.filePath(u"library.xml"_s);
        QFile::remove(strCopy);
        if (!QFile::copy(m_strLibrary, strCopy))
            Fail("cannot copy the library");
        return strCopy;
    }

    QString m_strLibrary;
    const QTemporaryDir& m_dir;
    QString m_strCli;
    QHash<QString, CRun> m_bases;
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString strLibrary =
        QFileInfo(application.arguments().value(1, QCoreApplication::applicationDirPath() +
                                                       u"/Database.xml"_s))
            .absoluteFilePath();
    if (!QFileInfo::exists(strLibrary))
        Fail("no library");
    QTemporaryDir dir;
    if (!dir.isValid())
        Fail("no temporary folder");
    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    CBench bench(strLibrary, dir);
    constexpr qint64 kMiB = 1024 * 1024;

    bench.Base(u"import"_s,
               WriteChunked(bench.Path(u"tiny.txt"_s), "Chef\n\nSkills\nSauces\n", 0, {}, {}));
    bench.Base(u"resume-from-json"_s, WriteChunked(bench.Path(u"tiny.json"_s),
                                                   R"({"basics": {"name": "Ann"}})", 0, {}, {}));

    bench.Base(u"export"_s,
               WriteChunked(bench.Path(u"tiny.vft"_s), Utf16("<Resume/>", true), 0, {}, {}));

    // JSON Resume of empty jobs: {"work":[{},{},...]}.
    bench.Pair(
        u"json_empty_jobs"_s,
        [&](qint64 nBytes)
        {
            return WriteChunked(
                bench.Path(u"jobs.json"_s), "{\"work\":[{}", nBytes / (3 * 4096),
                [](qint64) { return QByteArray(",{}").repeated(4096); }, "]}");
        },
        kMiB * 8 / 5, 16 * kMiB - 64);
    // One job of 50,000 duties: written, it would be refused by every reader.
    bench.Case(u"json_50000_duties"_s,
               WriteChunked(
                   bench.Path(u"duties.json"_s), "{\"work\":[{\"name\":\"A\",\"highlights\":[\"d\"",
                   50000 - 1, [](qint64 i) { return ",\"d" + QByteArray::number(i) + '"'; },
                   "]}]}"));
    // A Word package of paragraphs nested in one another (42 million: 308 KB).
    bench.Pair(
        u"docx_nested_paragraphs"_s,
        [&](qint64 nDepth) { return WriteNestedDocx(bench.Path(u"nested.docx"_s), nDepth); },
        4200000, 42000000);
    // A text source of blank lines.
    bench.Pair(
        u"txt_blank_lines"_s,
        [&](qint64 nBytes)
        {
            return WriteChunked(bench.Path(u"blank.txt"_s), {}, nBytes / kMiB,
                                [](qint64) { return QByteArray(1024 * 1024, '\n'); }, {});
        },
        4 * kMiB, 40 * kMiB);
    // INI sources of many sections: within the limit, and past it.
    const auto sections = [&](qint64 nSections)
    {
        return WriteChunked(
            bench.Path(u"Sections.ini"_s), {}, nSections,
            [](qint64 i) { return "[Section " + QByteArray::number(i) + "]\nitem=x\n"; }, {});
    };
    bench.Pair(u"ini_sections_within"_s, sections, 5000, 10000);
    bench.Pair(u"ini_sections_past"_s, sections, 40000, 300000);
    // A template of one job with a flood of empty duties, which its reader
    // refuses at the limit of duties, or before at the bound on its tree.
    bench.Pair(
        u"template_empty_duties"_s,
        [&](qint64 nBytes)
        {
            const QByteArray duties = Utf16("<Duty/>").repeated(4096);
            return WriteChunked(
                bench.Path(u"duties.vft"_s),
                Utf16("<Resume><Profession>Accountant</Profession><Experience "
                      "Title=\"E\"><Item><Duties>",
                      true),
                nBytes / duties.size(), [&duties](qint64) { return duties; },
                Utf16("</Duties></Item></Experience></Resume>"));
        },
        4 * kMiB, 40 * kMiB);
    // Rich text of empty paragraphs: within the limit, and past it.
    const auto rtf = [&](const QByteArray& paragraph)
    {
        return [&bench, paragraph](qint64 nParagraphs)
        {
            return WriteChunked(
                bench.Path(u"pars.rtf"_s), "{\\rtf1 Chef", nParagraphs / 1000,
                [&paragraph](qint64) { return paragraph.repeated(1000); }, "}");
        };
    };
    bench.Pair(u"rtf_empty_paragraphs"_s, rtf("\\par"), 100000, 1000000);
    bench.Pair(u"rtf_paragraphs"_s, rtf("\\par Triage, IV"), 100000, 1000000);
    return 0;
}
