#pragma once

#include "product/UserInterface.h"

#include <QList>
#include <deque>
#include <functional>
#include <optional>

// Scripted user-interface services for tests. Every message is recorded with
// its number, icon, buttons and text; questions and dialogs take their answers
// from queues filled by the test. An unscripted question is answered with the
// cancelling choice and counted, so a test can check that none was asked.
class CFakeUserInterface : public IUserInterfaceServices
{
public:
    struct CMessage
    {
        int nId = 0; // 0 for a composed text
        EMessageIcon icon = EMessageIcon::Error;
        EMessageButtons buttons = EMessageButtons::Ok;
        QStringList args;
        QString strText;
    };

    // Installs itself as the program's services and restores the previous
    // ones when destroyed.
    CFakeUserInterface();
    ~CFakeUserInterface() override;

    EMessageAnswer ShowMessage(int nId, EMessageIcon icon, EMessageButtons buttons,
                               const QStringList& args) override;
    EMessageAnswer ShowText(const QString& strText, EMessageIcon icon,
                            EMessageButtons buttons) override;
    bool GetOpenFileName(const CFileDialogRequest& request, QString& strPath) override;
    bool GetSaveFileName(const CFileDialogRequest& request, QString& strPath) override;
    bool BrowseForFolder(const QString& strTitle, QString& strFolder) override;
    bool ShowPrintDialog(QPrinter& printer) override;
    // Records the request, lets m_setUpPrinter set the printer up and paints
    // once, as a preview window does when it opens; without m_setUpPrinter it
    // paints nothing and counts as unscripted.
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    bool ChooseProfession(const QStringList& professions, QString& strChosen) override;
    // Records the offer and answers from m_recoveryChoices; unscripted, it
    // recovers (nothing is lost) and counts.
    ERecoveryChoice OfferRecovery(const QString& strText) override;
    // Answers from m_professionNames (std::nullopt cancels); unscripted, it
    // cancels and counts.
    bool AskProfessionName(QString& strName) override;
    // Records each note.
    void ShowProgress(const QString& strText) override { m_progress.append(strText); }
    // Records each path.
    void ShowFileSaved(const QString& strPath) override { m_savedFiles.append(strPath); }

    // The numbers of the messages shown, in order (0 for composed texts).
    QList<int> MessageIds() const;
    // The same, but a composed text counts as the numbered message it opens
    // with (a described message followed by the file and the reason); 0 for
    // one that opens with none.
    QList<int> MessageOpenings() const;

    QList<CMessage> m_messages;
    std::deque<EMessageAnswer> m_answers;
    // std::nullopt stands for a cancelled dialog.
    std::deque<std::optional<QString>> m_fileNames;
    std::deque<std::optional<QString>> m_folders;
    std::deque<std::optional<QString>> m_professions;
    std::deque<bool> m_printAnswers;
    std::deque<ERecoveryChoice> m_recoveryChoices;
    QStringList m_recoveryOffers;
    std::deque<std::optional<QString>> m_professionNames;
    int m_nProfessionNameQuestions = 0;
    // What the user sets in an accepted print dialog or in the preview (e.g.
    // printing into a PDF file); a test that reaches QPrinter scripts it.
    std::function<void(QPrinter&)> m_setUpPrinter;
    int m_nPrintPreviews = 0;

    QList<CFileDialogRequest> m_fileRequests;
    QList<QStringList> m_professionOffers;
    int m_nUnscripted = 0;
    QStringList m_progress;
    QStringList m_savedFiles;

private:
    bool NextPath(std::deque<std::optional<QString>>& queue, QString& strPath);

    IUserInterfaceServices* m_pPrevious;
};
