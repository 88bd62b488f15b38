// Times the résumé's way out at three sizes: the composition, the RTF file
// written and read back, and the PDF export, for a large résumé (100 jobs of
// 20 duties each, 50 skills, a few lines in the other sections) and for 10
// and 100 times that. Prints the median of the runs for each step and size,
// the growth from one size to the next (10 for linear growth), and whether
// composition plus RTF writing of the 1x résumé stays under 50 ms. Then, for
// each design, composition plus PDF export of a three-page résumé, against
// its goal of 100 ms.
//
// output_bench [--quick]: --quick leaves out the 100x size.

#include "BenchSupport.h"
#include "IsolatedEnvironment.h"
#include "document/VitaforgeDoc.h"
#include "output/PdfExport.h"
#include "output/ResumeComposer.h"
#include "output/ResumeDesign.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr double kGoalMs = 50;
constexpr double kDesignGoalMs = 100;
constexpr int kDesignReps = 9;

struct CSize
{
    int nFactor;
    int nReps;
};
constexpr CSize kSizes[] = {{1, 7}, {10, 3}, {100, 1}};

struct CFigures
{
    double composeMs = 0;
    double rtfWriteMs = 0;
    double rtfReadMs = 0;
    double pdfMs = 0;
    qsizetype nRtfBytes = 0;
};

CExperienceItem Job(int nJob)
{
    CExperienceItem job;
    job.StartDateMonth = u"March"_s;
    job.StartDateYear = QString::number(1990 + nJob % 30);
    job.Current = nJob == 0;
    job.EndDateMonth = u"June"_s;
    job.EndDateYear = QString::number(1991 + nJob % 30);
    job.Position = u"Senior Registered Nurse %1"_s.arg(nJob);
    job.Company = u"Mercy General Hospital"_s;
    job.City = u"Dayton"_s;
    job.State = u"OH"_s;
    job.Zip = u"45402"_s;
    job.Country = u"United States"_s;
    for (int i = 0; i < 20; ++i)
        job.Duties.append(u"Assessed, planned and documented the care of patients on a "
                          u"busy ward, duty %1 of job %2"_s.arg(i)
                              .arg(nJob));
    return job;
}

void FillResume(CVitaforgeDoc& doc, int nFactor)
{
    doc.m_contact.FirstName = u"Ann"_s;
    doc.m_contact.LastName = u"Lee"_s;
    doc.m_listSections[u"Objective"_s] = {u"Objective"_s, {u"A nursing position"_s}};
    doc.m_listSections[u"Summary"_s] = {u"Summary"_s, {u"Caring"_s, u"Calm under pressure"_s}};
    QStringList skills;
    for (int i = 0; i < 50 * nFactor; ++i)
        skills.append(u"Clinical skill number %1"_s.arg(i));
    doc.m_listSections[u"Skills"_s] = {u"Skills"_s, skills};
    for (int i = 0; i < 100 * nFactor; ++i)
        doc.m_experience.Items.append(Job(i));
    doc.m_education.Items.append(
        {2010, u"BSN"_s, u"Ohio State"_s, u"Columbus"_s, u"OH"_s, u"43210"_s, u"USA"_s});
    doc.m_listSections[u"References"_s] = {QString(), {u"Available upon request"_s}};
}

CFigures Measure(int nFactor, int nReps, const QString& strPdf)
{
    CVitaforgeDoc doc;
    FillResume(doc, nFactor);
    // Each run composes with a composer of its own, as the program does; the
    // document released afterwards is not timed.
    auto pComposer = std::make_unique<CResumeComposer>();
    CFigures figures;
    figures.composeMs = MedianMs(nReps,
                                 [&]
                                 {
                                     pComposer = std::make_unique<CResumeComposer>();
                                     return ElapsedMs([&] { pComposer->Compose(doc); });
                                 });
    const CResumeComposer& composer = *pComposer;
    QByteArray rtf;
    figures.rtfWriteMs =
        MedianMs(nReps, [&] { return ElapsedMs([&] { rtf = WriteRtf(composer.Document()); }); });
    figures.nRtfBytes = rtf.size();
    figures.rtfReadMs = MedianMs(nReps,
                                 [&]
                                 {
                                     QTextDocument back;
                                     return ElapsedMs([&] { ReadRtf(rtf, back); });
                                 });
    // One PDF run is enough past 1x: it is the slowest step by far.
    figures.pdfMs = MedianMs(nFactor == 1 ? nReps : 1,
                             [&]
                             {
                                 return ElapsedMs(
                                     [&]
                                     {
                                         if (!ExportPdf(composer.Document(), strPdf))
                                             qFatal("output_bench: cannot write the PDF");
                                     });
                             });
    return figures;
}

// A résumé of about three pages in every design: a full contact, every
// section, and nJobs jobs of eight duties.
void FillThreePages(CVitaforgeDoc& doc, int nJobs)
{
    FillResume(doc, 1);
    doc.m_contact.Email = u"ann.lee@example.com"_s;
    doc.m_contact.City = u"Dayton"_s;
    doc.m_contact.State = u"OH"_s;
    doc.m_listSections[u"Skills"_s].Items = doc.m_listSections[u"Skills"_s].Items.mid(0, 8);
    doc.m_experience.Items = doc.m_experience.Items.mid(0, nJobs);
    for (CExperienceItem& job : doc.m_experience.Items)
        job.Duties = job.Duties.mid(0, 8);
}

int PdfPages(const QString& strPdf)
{
    QFile file(strPdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// Composition plus PDF export of a three-page résumé in each design.
void MeasureDesigns(const QString& strPdf)
{
    CVitaforgeDoc doc;
    FillThreePages(doc, 10);
    bool bAllUnderGoal = true;
    for (const EResumeDesign design : AllResumeDesigns())
    {
        const double ms = MedianMs(kDesignReps,
                                   [&]
                                   {
                                       return ElapsedMs(
                                           [&]
                                           {
                                               CResumeComposer composer;
                                               composer.Compose(doc, design);
                                               if (!ExportPdf(composer.Document(), strPdf))
                                                   qFatal("output_bench: cannot write the PDF");
                                           });
                                   });
        const QByteArray name = DesignName(design).toLower().toUtf8();
        std::printf("design_%s_pages %d\n", name.constData(), PdfPages(strPdf));
        std::printf("design_%s_compose_and_pdf_ms %.1f\n", name.constData(), ms);
        bAllUnderGoal = bAllUnderGoal && ms < kDesignGoalMs;
    }
    PrintGoal("goal_design_compose_and_pdf_under_100ms", bAllUnderGoal);
}

void Print(const char* pszStep, int nFactor, double ms)
{
    std::printf("%s_%dx_ms %.1f\n", pszStep, nFactor, ms);
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool bQuick = application.arguments().contains(u"--quick"_s);
    CIsolatedEnvironment environment; // no section titles: headings are the keys
    QTemporaryDir dir;
    if (!environment.IsValid() || !dir.isValid())
        qFatal("output_bench: cannot create a temporary folder");

    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    std::vector<std::pair<int, CFigures>> results;
    for (const CSize& size : kSizes)
    {
        if (bQuick && size.nFactor == 100)
            break;
        const CFigures f = Measure(size.nFactor, size.nReps, dir.filePath(u"resume.pdf"_s));
        Print("compose", size.nFactor, f.composeMs);
        Print("rtf_write", size.nFactor, f.rtfWriteMs);
        Print("rtf_read", size.nFactor, f.rtfReadMs);
        Print("pdf_export", size.nFactor, f.pdfMs);
        std::printf("rtf_bytes_%dx %lld\n", size.nFactor, static_cast<long long>(f.nRtfBytes));
        results.emplace_back(size.nFactor, f);
    }
    for (size_t i = 1; i < results.size(); ++i)
    {
        const CFigures& a = results[i - 1].second;
        const CFigures& b = results[i].second;
        const int nTo = results[i].first;
        std::printf("growth_to_%dx compose %.1f rtf_write %.1f rtf_read %.1f pdf_export %.1f\n",
                    nTo, b.composeMs / a.composeMs, b.rtfWriteMs / a.rtfWriteMs,
                    b.rtfReadMs / a.rtfReadMs, b.pdfMs / a.pdfMs);
    }
    const CFigures& one = results.front().second;
    PrintFigure("compose_and_rtf_write_1x_ms", one.composeMs + one.rtfWriteMs, 1);
    PrintGoal("goal_compose_and_rtf_write_1x_under_50ms", one.composeMs + one.rtfWriteMs < kGoalMs);
    MeasureDesigns(dir.filePath(u"design.pdf"_s));
    return 0;
}
