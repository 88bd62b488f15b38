// Times the Preview page of a three-page résumé (six jobs of six duties,
// a summary, skills, degrees and personal items), headless at the size of a
// page in a 1,280 x 900 window: switching from one design to the next (the
// combo box's choice up to the moment the page has been painted again: the
// résumé composed in the new design, laid out at the page's width and
// painted, with the spell check's underlines of the new page), the page's
// activation, and drawing the pictures of the designs when the list first
// opens after an activation. Prints the median of the runs and whether a
// switch stays under 100 ms.
//
// The page stands alone, as in the tests: no undo history; its settings
// live in a temporary folder. The spell check is on, with a dictionary that
// knows the words of the contact lines only, so that most words are
// underlined; the words are checked once, before the timing.

#include "BenchSupport.h"
#include "FakeSpellDictionary.h"
#include "IsolatedEnvironment.h"
#include "document/VitaforgeDoc.h"
#include "editor/DesignCombo.h"
#include "editor/PreviewPage.h"
#include "output/PagedResume.h"
#include "output/ResumeComposer.h"
#include "output/ResumeDesign.h"
#include "product/Settings.h"
#include "product/Spelling.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QPageLayout>
#include <QPdfWriter>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kSwitches = 40;
constexpr int kActivations = 9;
constexpr double kSwitchGoalMs = 100;
constexpr QSize kPageSize(1240, 760);

CExperienceItem Job(int nJob)
{
    CExperienceItem job{u"March"_s,
                        QString::number(2000 + 3 * nJob),
                        u"June"_s,
                        QString::number(2003 + 3 * nJob),
                        nJob == 5,
                        u"Registered Nurse"_s,
                        u"Charge Nurse, Ward %1"_s.arg(nJob + 1),
                        u"Mercy General Hospital"_s,
                        u"Dayton"_s,
                        u"OH"_s,
                        u"45402"_s,
                        u"United States"_s,
                        {}};
    for (int i = 0; i < 6; ++i)
        job.Duties.append(u"Assessed, planned and documented the care of up to twelve patients "
                          u"a shift on a busy surgical ward, duty %1"_s.arg(i + 1));
    return job;
}

void FillResume(CVitaforgeDoc& doc)
{
    doc.m_profession = u"Registered Nurse"_s;
    doc.m_contact = {u"Ann"_s,   u"Lee"_s, u"Marie"_s, u"Dayton"_s, u"OH"_s,
                     u"45402"_s, u"937"_s, u"555"_s,   u"0101"_s,   u"Cell"_s,
                     u"937"_s,   u"555"_s, u"0102"_s,  u"Home"_s,   u"ann@example.com"_s};
    doc.m_listSections[u"Objective"_s] = {
        u"Objective"_s, {u"To lead a surgical ward team to safe, compassionate care."_s}};
    QStringList summary, skills, personal;
    for (int i = 0; i < 4; ++i)
        summary << u"Fifteen years of ward nursing, of them six leading a team, point %1"_s.arg(i);
    for (int i = 0; i < 8; ++i)
        skills << u"Wound care and infection control, skill %1"_s.arg(i);
    for (int i = 0; i < 4; ++i)
        personal << u"Calm under pressure, quality %1"_s.arg(i);
    doc.m_listSections[u"Summary"_s] = {u"Summary"_s, summary};
    doc.m_listSections[u"Skills"_s] = {u"Skills"_s, skills};
    doc.m_listSections[u"Personal"_s] = {u"Personal"_s, personal};
    doc.m_listSections[u"References"_s] = {u"References"_s, {u"Available upon request."_s}};
    for (int i = 0; i < 6; ++i)
        doc.m_experience.Items.append(Job(i));
    doc.m_experience.Title = u"Experience"_s;
    doc.m_education = {u"Education"_s,
                       {{2000, u"BSN"_s, u"Wright State University"_s, u"Dayton"_s, u"OH"_s,
                         u"45435"_s, u"United States"_s},
                        {2008, u"MSN"_s, u"Ohio State University"_s, u"Columbus"_s, u"OH"_s,
                         u"43210"_s, u"United States"_s}}};
}

// The pages the résumé prints on, for the record.
int PrintedPages(const CVitaforgeDoc& doc)
{
    CResumeComposer composer;
    composer.Compose(doc);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    return CPagedResume(composer.Document(), writer).PageCount();
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CIsolatedEnvironment environment;
    if (!environment.IsValid())
        qFatal("design_bench: cannot create a temporary folder");
    CSettings::Instance(); // no library: headings are the section keys
    CSpelling::Install(std::make_unique<CFakeSpellDictionary>(
        QStringList{u"ANN"_s, u"MARIE"_s, u"LEE"_s, u"Dayton"_s, u"OH"_s}));

    CVitaforgeDoc doc;
    FillResume(doc);
    CPreviewPage page(u"Preview"_s);
    page.m_pDoc = &doc;
    page.resize(kPageSize);
    page.show();
    page.OnSetActive();
    auto* pCombo = page.findChild<CDesignCombo*>(u"designCombo"_s);
    // Untimed: each design once, and the words to the dictionary's thread
    // and back.
    for (int i = 1; i <= pCombo->count(); ++i)
        pCombo->setCurrentIndex(i % pCombo->count());
    const QDeadlineTimer settled(1000);
    while (!settled.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    PrintCount("printed_pages", PrintedPages(doc));
    std::vector<double> switches;
    for (int i = 0; i < kSwitches; ++i)
        switches.push_back(ElapsedMs(
            [&]
            {
                pCombo->setCurrentIndex((pCombo->currentIndex() + 1) % pCombo->count());
                QCoreApplication::processEvents(); // the highlighter's pass
                page.repaint();
            }));
    const double msSwitch = Median(std::move(switches));
    PrintFigure("design_switch_ms", msSwitch, 1);

    PrintFigure("activation_ms",
                MedianMs(kActivations,
                         [&]
                         {
                             return ElapsedMs(
                                 [&]
                                 {
                                     page.OnSetActive();
                                     page.repaint();
                                 });
                         }),
                1);
    PrintFigure("design_pictures_ms",
                MedianMs(kActivations,
                         [&]
                         {
                             page.OnSetActive();
                             const double ms = ElapsedMs([&] { pCombo->showPopup(); });
                             pCombo->hidePopup();
                             return ms;
                         }),
                1);
    PrintGoal("design_switch_under_100_ms", msSwitch < kSwitchGoalMs);
    CSpelling::Install(nullptr);
    return 0;
}
