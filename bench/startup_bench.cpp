// Times the program's start-up up to the moment it asks for the profession:
// settings and section titles loaded, file type registered, main window made,
// the library's professions read. Runs headless with its own settings and data
// folders, never the user's. Prints one "name value" line per figure.
//
// Usage: startup_bench [LIBRARY]; without it, the Database.xml beside the
// program.

#include "BenchSupport.h"
#include "IsolatedEnvironment.h"
#include "app/VitaforgeApp.h"
#include "product/UserInterface.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace
{
constexpr int kReps = 7;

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
