// Times the program's start-up up to the moment it asks for the profession.
//
// In process: settings and section titles loaded, the library's professions
// read (headless). The file type's registration and the main window come
// after the choice and are not in this figure.
//
// Whole process: from starting the vitaforge program until its profession
// chooser is on the screen (under an Xvfb server of its own when Xvfb is
// installed, else offscreen), beside bare_qt_start, a bare Qt program that
// shows a dialog of the same shape; each the median of several runs, and the
// ratio of the two.
//
// Every run has its own settings and data folders, never the user's. Prints
// one "name value" line per figure.
//
// Usage: startup_bench [LIBRARY]; without it, the Database.xml beside the
// program.

#include "BenchSupport.h"
#include "IsolatedEnvironment.h"
#include "ProcessStart.h"
#include "app/VitaforgeApp.h"
#include "product/UserInterface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kReps = 7;
constexpr int kProcessReps = 21;

// Notes when the profession is asked for, and cancels, which ends the start.
class CTimingUserInterface : public IUserInterfaceServices
{
public:
    EMessageAnswer ShowMessage(int nId, EMessageIcon, EMessageButtons,
                               const QStringList& args) override
    {
        qFatal("start-up failed: %s", qPrintable(FormatMessage(nId, args)));
    }
    EMessageAnswer ShowText(const QString&, EMessageIcon, EMessageButtons) override
    {
        return EMessageAnswer::Cancel;
    }
    bool GetOpenFileName(const CFileDialogRequest&, QString&) override { return false; }
    bool GetSaveFileName(const CFileDialogRequest&, QString&) override { return false; }
    bool BrowseForFolder(const QString&, QString&) override { return false; }
    bool ShowPrintDialog(QPrinter&) override { return false; }
    void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) override {}
    bool ChooseProfession(const QStringList& professions, QString&) override
    {
        m_asked = std::chrono::steady_clock::now();
        m_nProfessions = professions.size();
        return false;
    }
    // A measured start has no leftover changes; none is kept.
    ERecoveryChoice OfferRecovery(const QString&) override { return ERecoveryChoice::Discard; }

    std::chrono::steady_clock::time_point m_asked;
    qsizetype m_nProfessions = 0;
};

double StartUntilProfessionChoice(CTimingUserInterface& ui)
{
    const auto start = std::chrono::steady_clock::now();
    CVitaforgeApp app;
    app.InitInstance({u"vitaforge"_s}); // ends at the cancelled choice
    const std::chrono::duration<double, std::milli> elapsed = ui.m_asked - start;
    return elapsed.count();
}

// The environment of one measured start: fresh home, settings and data
// folders, with the settings naming strLibrary.
QProcessEnvironment FreshStartEnvironment(const QTemporaryDir& home, const QString& strLibrary,
                                          const CBenchDisplay& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString strHome = home.path();
    env.insert(u"HOME"_s, strHome);
    env.insert(u"XDG_CONFIG_HOME"_s, strHome + u"/config"_s);
    env.insert(u"XDG_DATA_HOME"_s, strHome + u"/data"_s);
    env.insert(u"XDG_CACHE_HOME"_s, strHome + u"/cache"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, strHome);
    env.insert(u"VITAFORGE_REPORT_SHOWN"_s, u"1"_s);
    display.Apply(env);
    QSettings settings(strHome + u"/config/Kavello/Vitaforge.conf"_s, QSettings::IniFormat);
    settings.setValue(u"Workspace/DatabaseName"_s, strLibrary);
    settings.sync();
    return env;
}

// The milliseconds until strProgram's first window is shown, in a fresh
// environment.
double OneStart(const QString& strProgram, const QString& strLibrary, const CBenchDisplay& display)
{
    const QTemporaryDir home;
    const std::optional<double> ms =
        MillisecondsUntilShown(strProgram, FreshStartEnvironment(home, strLibrary, display));
    if (!ms)
        qFatal("startup_bench: %s never showed its window", qPrintable(strProgram));
    return *ms;
}

// The two programs start in turn, after one untimed start of each, so that
// whatever else the machine does weighs on both alike.
void MeasureWholeProcess(const QString& strLibrary)
{
    const QString strVitaforge = QCoreApplication::applicationDirPath() + u"/vitaforge"_s;
    const QString strBare = QCoreApplication::applicationDirPath() + u"/bare_qt_start"_s;
    const CBenchDisplay display;
    OneStart(strVitaforge, strLibrary, display);
    OneStart(strBare, strLibrary, display);
    std::vector<double> vitaforgeTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < kProcessReps; ++i)
    {
        vitaforgeTimes.push_back(OneStart(strVitaforge, strLibrary, display));
        bareTimes.push_back(OneStart(strBare, strLibrary, display));
    }
    const double vitaforgeMs = Median(vitaforgeTimes);
    const double bareMs = Median(bareTimes);
    std::printf("display %s\n", qPrintable(display.Kind()));
    PrintCount("process_reps", kProcessReps);
    PrintFigure("whole_process_ms", vitaforgeMs, 1);
    PrintFigure("bare_qt_ms", bareMs, 1);
    PrintFigure("ratio_to_bare_qt", vitaforgeMs / bareMs, 2);
    PrintGoal("goal_ratio_at_most_1_3", vitaforgeMs <= 1.3 * bareMs);
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString strLibrary =
        QFileInfo(application.arguments().value(1, QCoreApplication::applicationDirPath() +
                                                       u"/Database.xml"_s))
            .absoluteFilePath();
    if (!QFileInfo::exists(strLibrary))
        qFatal("startup_bench: no library at %s", qPrintable(strLibrary));

    // Before the isolated environment below takes PATH away: a measured start
    // runs what a real one finds on PATH.
    MeasureWholeProcess(strLibrary);

    // The tests' own settings, data folders and an empty PATH (so no desktop
    // database tool runs): the user's configuration is never touched.
    CIsolatedEnvironment environment;
    if (!environment.IsValid())
        qFatal("startup_bench: cannot create a temporary folder");
    QSettings(u"Kavello"_s, u"Vitaforge"_s).setValue(u"Workspace/DatabaseName"_s, strLibrary);

    CTimingUserInterface ui;
    SetUserInterface(&ui);
    const double ms = MedianMs(kReps, [&] { return StartUntilProfessionChoice(ui); });
    PrintCount("reps", kReps);
    PrintCount("library_bytes", QFileInfo(strLibrary).size());
    PrintCount("professions_offered", ui.m_nProfessions);
    PrintFigure("startup_to_profession_choice_ms", ms, 1);
    return 0;
}
