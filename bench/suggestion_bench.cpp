// Times the refill of a list page's pair of lists: FillSuggestionLists into
// real list widgets (headless) for 500, 5,000 and 50,000 suggestions with a
// few hundred chosen items, some of them among the suggestions. Prints the
// median of several runs for each size, the growth from one size to the next
// and what n log n growth would give. For comparison it also times filling
// the list widget alone with as many items (no sorting, no filtering), the
// part of the work that belongs to Qt's item list. Where the texts and the
// list's items outgrow the processor's caches, each comparison and each item
// costs more, so the largest size grows faster than the count of operations.
//
// A last case works on a list page at the size of a 1,024 x 720 window whose
// section holds 200,000 chosen items, with as many suggestions (one in forty
// a sentence long enough to wrap): it prints the time of the first visit of
// the page (filling, laying out and painting both lists) and of an add, a
// remove and a move of an item in the middle of the lists, each up to the
// moment the page has been laid out and painted again, with the goals.

#include "BenchSupport.h"
#include "IsolatedEnvironment.h"
#include "document/VitaforgeDoc.h"
#include "editor/ListBuilderPage.h"
#include "editor/VitaforgeViewPage.h"
#include "product/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <memory>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kReps = 9;
constexpr int kChosen = 300;
constexpr int kSizes[] = {500, 5000, 50000};

const QStringList kWords = {u"patient"_s,   u"Care"_s,     u"planning"_s, u"Team"_s,
                            u"budget"_s,    u"Analysis"_s, u"client"_s,   u"Safety"_s,
                            u"reporting"_s, u"Quality"_s,  u"training"_s, u"Systems"_s};

// Suggestions of a few words each in mixed case, in no particular order,
// with some repeated, as a large profession's library section might hold.
QStringList MakeSuggestions(int nCount, std::mt19937& random)
{
    std::uniform_int_distribution<qsizetype> word(0, kWords.size() - 1);
    QStringList suggestions;
    suggestions.reserve(nCount);
    for (int i = 0; i < nCount; ++i)
        suggestions.append(
            u"%1 %2 %3 %4"_s.arg(kWords[word(random)], kWords[word(random)], kWords[word(random)])
                .arg(random() % (nCount / 4 + 1)));
    return suggestions;
}

// Half of the chosen items come from the suggestions, half are the user's own.
QStringList MakeChosen(const QStringList& suggestions, std::mt19937& random)
{
    std::uniform_int_distribution<qsizetype> pick(0, suggestions.size() - 1);
    QStringList chosen;
    for (int i = 0; i < kChosen; ++i)
        chosen.append(i % 2 ? suggestions[pick(random)] : u"My own item %1"_s.arg(i));
    return chosen;
}

// A shown page with a title combo box and the two lists.
struct CBenchPage
{
    CBenchPage()
    {
        auto* pLayout = new QVBoxLayout(&m_window);
        m_pCombo = new QComboBox;
        m_pCombo->setEditable(true);
        m_pSuggestions = new QListWidget;
        m_pChosen = new QListWidget;
        pLayout->addWidget(m_pCombo);
        pLayout->addWidget(m_pSuggestions);
        pLayout->addWidget(m_pChosen);
        m_window.resize(660, 420);
        m_window.show();
    }

    QWidget m_window;
    QComboBox* m_pCombo;
    QListWidget* m_pSuggestions;
    QListWidget* m_pChosen;
};

// The median of timed runs of fill; each run refills lists that hold the
// previous run's items, as a refresh of the suggestions does.
template <typename Fill> double RefillMs(Fill fill)
{
    return MedianMs(kReps,
                    [&]
                    {
                        const double ms = ElapsedMs(fill);
                        QCoreApplication::processEvents(); // lay out and paint, untimed
                        return ms;
                    });
}

struct CFigures
{
    double msWhole = 0;    // FillSuggestionLists
    double msListOnly = 0; // the same number of items into the list, unsorted and unfiltered
};

CFigures Measure(int nSuggestions)
{
    std::mt19937 random(20261216u + static_cast<unsigned>(nSuggestions));
    const QStringList suggestions = MakeSuggestions(nSuggestions, random);
    const QStringList chosen = MakeChosen(suggestions, random);
    const IVitaforgeViewPage page(u"Skills"_s);
    CBenchPage target;
    CFigures figures;
    figures.msWhole = RefillMs(
        [&]
        {
            page.FillSuggestionLists(u"Skills"_s, suggestions, chosen, target.m_pCombo,
                                     target.m_pSuggestions, target.m_pChosen);
        });
    figures.msListOnly =
        RefillMs([&] { IVitaforgeViewPage::FillListBox(target.m_pSuggestions, suggestions); });
    return figures;
}

constexpr int kLargeSection = 200000;
constexpr int kLargeVisits = 3;
constexpr int kLargeReps = 9;
constexpr QSize kPageSize(1000, 620); // a list page in a 1,024 x 720 main window
constexpr double kMoveGoalMs = 16;
constexpr double kFirstVisitGoalMs = 500;

// The large section's document: suggestions of a few words, one in forty a
// long sentence, and as many chosen items, half of them among the
// suggestions.
std::unique_ptr<CVitaforgeDoc> MakeLargeDocument()
{
    std::mt19937 random(20261216u);
    QStringList suggestions = MakeSuggestions(kLargeSection, random);
    for (qsizetype i = 0; i < suggestions.size(); i += 40)
        suggestions[i] += u" while planning the care of every patient on the ward together "
                          u"with the team, the families and the doctors of the hospital"_s;
    QStringList chosen;
    chosen.reserve(kLargeSection);
    for (int i = 0; i < kLargeSection; ++i)
        chosen.append(i % 2 ? suggestions[i] : u"My own item %1"_s.arg(i));
    auto doc = std::make_unique<CVitaforgeDoc>();
    doc->m_suggestions[u"Skills"_s] = suggestions;
    doc->m_listSections[u"Skills"_s] = {u"Skills"_s, chosen};
    return doc;
}

std::unique_ptr<CListBuilderPage> MakeLargePage(CVitaforgeDoc& doc)
{
    auto page = std::make_unique<CListBuilderPage>(u"Skills"_s, u"Skills"_s, false);
    page->m_pDoc = &doc;
    page->resize(kPageSize);
    page->show();
    QCoreApplication::processEvents();
    return page;
}

template <typename T> T* Child(const QWidget& page, const QString& strName)
{
    T* pChild = page.findChild<T*>(strName);
    if (!pChild)
        qFatal("suggestion_bench: the list page has no %s", qPrintable(strName));
    return pChild;
}

// Selects the middle item of a list, untimed, then times a click of the
// button up to the moment the page has been laid out and painted again.
double ClickMs(const CListBuilderPage& page, const QString& strList, const QString& strButton)
{
    auto* pList = Child<QListWidget>(page, strList);
    pList->setCurrentRow(pList->count() / 2);
    QCoreApplication::processEvents();
    auto* pButton = Child<QAbstractButton>(page, strButton);
    return ElapsedMs(
        [&]
        {
            pButton->click();
            QCoreApplication::processEvents();
        });
}

void MeasureLargeSection()
{
    const std::unique_ptr<CVitaforgeDoc> doc = MakeLargeDocument();
    std::vector<double> visits;
    for (int i = 0; i < kLargeVisits; ++i)
    {
        const auto page = MakeLargePage(*doc);
        visits.push_back(ElapsedMs(
            [&]
            {
                page->OnSetActive();
                QCoreApplication::processEvents();
            }));
    }
    const auto page = MakeLargePage(*doc);
    page->OnSetActive();
    QCoreApplication::processEvents();
    const double msAdd =
        MedianMs(kLargeReps, [&] { return ClickMs(*page, u"suggestionList"_s, u"addButton"_s); });
    const double msRemove =
        MedianMs(kLargeReps, [&] { return ClickMs(*page, u"chosenList"_s, u"removeButton"_s); });
    const double msMove =
        MedianMs(kLargeReps, [&] { return ClickMs(*page, u"chosenList"_s, u"downButton"_s); });
    const double msFirstVisit = Median(visits);

    PrintCount("large_section_items", kLargeSection);
    PrintFigure("large_first_visit_ms", msFirstVisit, 1);
    PrintFigure("large_add_ms", msAdd, 2);
    PrintFigure("large_remove_ms", msRemove, 2);
    PrintFigure("large_move_ms", msMove, 2);
    PrintGoal("large_first_visit_under_500ms", msFirstVisit < kFirstVisitGoalMs);
    PrintGoal("large_move_under_16ms", msMove < kMoveGoalMs);
}

void PrintSize(const char* prefix, int nSize, double ms)
{
    const QByteArray name = prefix + QByteArray::number(nSize) + "_ms";
    PrintFigure(name.constData(), ms, 3);
}

double NLogN(double n)
{
    return n * std::log(n);
}

void PrintGrowth(const char* name, const char* expectedName, int nFrom, int nTo, double msFrom,
                 double msTo)
{
    PrintFigure(name, msTo / msFrom, 1);
    PrintFigure(expectedName, NLogN(nTo) / NLogN(nFrom), 1);
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    // The tests' own settings and data folders: the user's configuration is
    // never touched.
    CIsolatedEnvironment environment;
    if (!environment.IsValid())
        qFatal("suggestion_bench: cannot create a temporary folder");
    CSettings::Instance(); // no library loaded: the title combo box stays empty

    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    PrintCount("reps", kReps);
    PrintCount("chosen", kChosen);
    double ms[std::size(kSizes)] = {};
    for (size_t i = 0; i < std::size(kSizes); ++i)
    {
        const CFigures figures = Measure(kSizes[i]);
        ms[i] = figures.msWhole;
        PrintSize("fill_suggestion_lists_", kSizes[i], figures.msWhole);
        PrintSize("list_widget_fill_only_", kSizes[i], figures.msListOnly);
    }
    PrintGrowth("growth_5000_over_500", "growth_5000_over_500_nlogn", kSizes[0], kSizes[1], ms[0],
                ms[1]);
    PrintGrowth("growth_50000_over_5000", "growth_50000_over_5000_nlogn", kSizes[1], kSizes[2],
                ms[1], ms[2]);
    MeasureLargeSection();
    return 0;
}
