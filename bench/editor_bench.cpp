// Times the profession editor on a whole library (by default the shipped one,
// 923 professions): opening an editor of the program's library (reading the
// library into the working copy and filling the lists), switching from one
// profession to another and from one section to another (each up to the
// moment the window has been painted again, with the items box's changes
// stored as after an edit), and saving every profession back to the file.
// Prints the median of several runs of each, and whether each met its goal:
// open and save under 300 ms, a switch within one frame (16 ms).
//
// Usage: editor_bench [LIBRARY]; without it, the Database.xml beside the
// program. The library is copied into a temporary folder first: the saves
// never touch the original.

#include "BenchSupport.h"
#include "FakeUserInterface.h"
#include "IsolatedEnvironment.h"
#include "app/ProfessionEditorDlg.h"
#include "product/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSettings>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kOpenReps = 7;
constexpr int kSaveReps = 7;
constexpr int kSwitches = 200;

// Selects entry nIndex as the user would and waits until the window shows it.
double TimedChoice(CProfessionEditorDlg& editor, QComboBox* pCombo, int nIndex)
{
    return ElapsedMs(
        [&]
        {
            pCombo->setCurrentIndex(nIndex);
            editor.repaint();
        });
}

double MedianSwitch(CProfessionEditorDlg& editor, bool bProfessions)
{
    auto* pProfessions = editor.findChild<QComboBox*>(u"professionCombo"_s);
    auto* pSections = editor.findChild<QComboBox*>(u"sectionCombo"_s);
    std::vector<double> times;
    for (int i = 0; i < kSwitches; ++i)
    {
        // Spread over the whole list: neighbours and far-off names alike.
        const int nProfession = 1 + (i * 37) % (pProfessions->count() - 1);
        if (bProfessions)
        {
            times.push_back(TimedChoice(editor, pProfessions, nProfession));
            // A section shown, so that the next profession change stores it.
            pSections->setCurrentIndex(1 + i % (pSections->count() - 1));
            continue;
        }
        pProfessions->setCurrentIndex(nProfession);
        for (int nSection = 1; nSection < pSections->count(); ++nSection)
            times.push_back(TimedChoice(editor, pSections, nSection));
    }
    return Median(std::move(times));
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString strSource =
        QFileInfo(application.arguments().value(1, QCoreApplication::applicationDirPath() +
                                                       u"/Database.xml"_s))
            .absoluteFilePath();
    if (!QFileInfo::exists(strSource))
        qFatal("editor_bench: no library at %s", qPrintable(strSource));

    CIsolatedEnvironment environment;
    if (!environment.IsValid())
        qFatal("editor_bench: cannot create a temporary folder");
    const QString strLibrary = environment.Root() + u"/Database.xml"_s;
    if (!QFile::copy(strSource, strLibrary))
        qFatal("editor_bench: cannot copy the library");
    QSettings(u"Kavello"_s, u"Vitaforge"_s).setValue(u"Workspace/DatabaseName"_s, strLibrary);
    CFakeUserInterface ui;
    if (!CSettings::Instance().Load())
        qFatal("editor_bench: the library cannot be loaded");

    const double dOpenMs =
        MedianMs(kOpenReps,
                 []
                 {
                     CProfessionEditorDlg editor(CProfessionEditorDlg::kResumeLibraryMode, nullptr);
                     return ElapsedMs([&] { editor.OnInitDialog(); });
                 });

    CProfessionEditorDlg editor(CProfessionEditorDlg::kResumeLibraryMode, nullptr);
    editor.OnInitDialog();
    editor.show();
    editor.SetModified(true); // every profession and section left is stored
    const double dProfessionMs = MedianSwitch(editor, true);
    const double dSectionMs = MedianSwitch(editor, false);

    const double dSaveMs = MedianMs(kSaveReps,
                                    [&]
                                    {
                                        editor.SetModified(true);
                                        return ElapsedMs([&] { editor.SaveCurrent(); });
                                    });
    if (!ui.m_messages.isEmpty())
        qFatal("editor_bench: the editor reported a failure");

    std::printf("build_type %s\n", VITAFORGE_BUILD_TYPE);
    PrintCount("library_bytes", QFileInfo(strLibrary).size());
    PrintCount("professions", static_cast<long long>(editor.Library().size()));
    PrintFigure("open_ms", dOpenMs, 1);
    PrintFigure("switch_profession_ms", dProfessionMs, 2);
    PrintFigure("switch_section_ms", dSectionMs, 2);
    PrintFigure("save_all_ms", dSaveMs, 1);
    PrintGoal("goal_open_under_300ms", dOpenMs < 300);
    PrintGoal("goal_switch_within_frame", dProfessionMs < 16 && dSectionMs < 16);
    PrintGoal("goal_save_under_300ms", dSaveMs < 300);
    return 0;
}
