#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

// Everything the program shows or asks modally goes through this interface:
// message boxes by string number, questions, file and folder dialogs, the
// print dialog and the profession choice. The application installs the Qt
// implementation; tests install a scripted fake, so no test waits on a dialog.

enum class EMessageIcon
{
    Error,
    Warning,
    Information,
    Question,
};

enum class EMessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    YesNoCancel,
};

enum class EMessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// The answer to the offer of changes kept from a run that did not end
// normally.
enum class ERecoveryChoice
{
    Recover,
    Discard,
};

// An open or save file dialog: its title, its filter ("Name (*.ext)" entries
// separated by ";;"), the extension added to a name typed without one, and
// the folder or file it starts at.
struct CFileDialogRequest
{
    QString strTitle;
    QString strFilter; // filters separated by ";;", each "Text (*.a; *.b)" or "Text (*.a *.b)"
    QString strDefaultExt;
    QString strInitialPath;
    QString strSelectedFilter; // the filter shown first; the first one when empty
};

class IUserInterfaceServices
{
public:
    virtual ~IUserInterfaceServices() = default;

    // Shows string-table text nId, its "%s" and "%d" markers replaced by args
    // in order.
    virtual EMessageAnswer ShowMessage(int nId, EMessageIcon icon,
                                       EMessageButtons buttons = EMessageButtons::Ok,
                                       const QStringList& args = {}) = 0;
    // Shows a text that is already composed (e.g. a list of missing fields).
    virtual EMessageAnswer ShowText(const QString& strText, EMessageIcon icon,
                                    EMessageButtons buttons = EMessageButtons::Ok) = 0;
    // False when the user cancels; otherwise strPath holds the chosen file.
    virtual bool GetOpenFileName(const CFileDialogRequest& request, QString& strPath) = 0;
    virtual bool GetSaveFileName(const CFileDialogRequest& request, QString& strPath) = 0;
    // Starts at strFolder; false when the user cancels, otherwise the choice.
    virtual bool BrowseForFolder(const QString& strTitle, QString& strFolder) = 0;
    // Lets the user set up printer; false when the user cancels.
    virtual bool ShowPrintDialog(QPrinter& printer) = 0;
    // Shows a print preview of what paint draws on the printer it is given
    // (called again whenever the preview needs the pages); the user may print
    // from there.
    virtual void ShowPrintPreview(QPrinter& printer,
                                  const std::function<void(QPrinter*)>& paint) = 0;
    // Offers the professions of the library; false when the user cancels.
    virtual bool ChooseProfession(const QStringList& professions, QString& strChosen) = 0;
    // Asks, with the buttons "Recover" and "Discard", whether to recover the
    // unsaved changes strText describes. Closing the question recovers them:
    // only an explicit choice throws work away.
    virtual ERecoveryChoice OfferRecovery(const QString& strText) = 0;
    // Asks for the name of a new profession (the "Add New" dialog), starting
    // from strName; false when the user cancels. A program without windows
    // cannot ask, so the default cancels.
    virtual bool AskProfessionName(QString& /*strName*/) { return false; }
    // Tells the user, without stopping the work, what a wait is about (e.g.
    // another window saving the same file); an empty text takes it back. The
    // window shows it in its status bar and paints while the work waits.
    virtual void ShowProgress(const QString& /*strText*/) {}
    // Tells the user, without stopping the work, that a file was written at
    // strPath: the window says "Saved NAME" in its status bar with an "Open
    // Folder" button.
    virtual void ShowFileSaved(const QString& /*strPath*/) {}
};

// The services the program uses; set once at start-up (and by tests).
IUserInterfaceServices& UserInterface();
void SetUserInterface(IUserInterfaceServices* pServices);

// The text that ShowMessage shows for nId and args: the string-table text with
// each "%s" or "%d" replaced by the next argument.
QString FormatMessage(int nId, const QStringList& args = {});
