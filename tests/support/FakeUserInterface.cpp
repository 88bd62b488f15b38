/*
 * Implements the scripted services. Messages go through ShowText, which records each one and takes
 * its answer from m_answers. The file, folder and profession dialogs share NextPath, each over its
 * own queue. An empty queue gives the cancelling answer and raises m_nUnscripted. The constructor
 * installs this object in place of the current services and the destructor puts those back, so
 * nested fakes restore correctly only when destroyed in reverse order.
 */
#include "FakeUserInterface.h"

#include "product/Strings.h"

CFakeUserInterface::CFakeUserInterface() : m_pPrevious(&UserInterface())
{
    SetUserInterface(this);
}

CFakeUserInterface::~CFakeUserInterface()
{
    SetUserInterface(m_pPrevious);
}

EMessageAnswer CFakeUserInterface::ShowMessage(int nId, EMessageIcon icon, EMessageButtons buttons,
                                               const QStringList& args)
{
    // ShowText appends the record with number 0; the number and arguments are then written into
    // that last record, so direct ShowText callers keep 0.
    const EMessageAnswer answer = ShowText(FormatMessage(nId, args), icon, buttons);
    m_messages.last().nId = nId;
    m_messages.last().args = args;
    return answer;
}

EMessageAnswer CFakeUserInterface::ShowText(const QString& strText, EMessageIcon icon,
                                            EMessageButtons buttons)
{
    m_messages.append({0, icon, buttons, {}, strText});
    // An Ok-only message asks nothing, so it neither takes a queued answer nor counts as
    // unscripted.
    if (buttons == EMessageButtons::Ok)
        return EMessageAnswer::Ok;
    if (m_answers.empty())
    {
        ++m_nUnscripted;
        // Unscripted, Yes/No answers No and any other choice answers Cancel.
        return buttons == EMessageButtons::YesNo ? EMessageAnswer::No : EMessageAnswer::Cancel;
    }
    const EMessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

bool CFakeUserInterface::NextPath(std::deque<std::optional<QString>>& queue, QString& strPath)
{
    if (queue.empty())
    {
        ++m_nUnscripted;
        return false;
    }
    const std::optional<QString> next = queue.front();
    queue.pop_front();
    // A queued nullopt is a scripted cancel: it returns false without counting as unscripted.
    if (!next)
        return false;
    strPath = *next;
    return true;
}

bool CFakeUserInterface::GetOpenFileName(const CFileDialogRequest& request, QString& strPath)
{
    m_fileRequests.append(request);
    return NextPath(m_fileNames, strPath);
}

bool CFakeUserInterface::GetSaveFileName(const CFileDialogRequest& request, QString& strPath)
{
    m_fileRequests.append(request);
    return NextPath(m_fileNames, strPath);
}

bool CFakeUserInterface::BrowseForFolder(const QString&, QString& strFolder)
{
    return NextPath(m_folders, strFolder);
}

bool CFakeUserInterface::ShowPrintDialog(QPrinter& printer)
{
    if (m_printAnswers.empty())
    {
        ++m_nUnscripted;
        return false;
    }
    const bool answer = m_printAnswers.front();
    m_printAnswers.pop_front();
    if (answer && m_setUpPrinter)
        m_setUpPrinter(printer);
    return answer;
}

void CFakeUserInterface::ShowPrintPreview(QPrinter& printer,
                                          const std::function<void(QPrinter*)>& paint)
{
    ++m_nPrintPreviews;
    // Without a printer set up by the test, painting would reach the
    // machine's default printer.
    if (!m_setUpPrinter)
    {
        ++m_nUnscripted;
        return;
    }
    m_setUpPrinter(printer);
    paint(&printer);
}

bool CFakeUserInterface::ChooseProfession(const QStringList& professions, QString& strChosen)
{
    m_professionOffers.append(professions);
    // Profession choices reuse NextPath, so a queued nullopt cancels the choice.
    return NextPath(m_professions, strChosen);
}

ERecoveryChoice CFakeUserInterface::OfferRecovery(const QString& strText)
{
    m_recoveryOffers.append(strText);
    if (m_recoveryChoices.empty())
    {
        ++m_nUnscripted;
        return ERecoveryChoice::Recover;
    }
    const ERecoveryChoice choice = m_recoveryChoices.front();
    m_recoveryChoices.pop_front();
    return choice;
}

bool CFakeUserInterface::AskProfessionName(QString& strName)
{
    ++m_nProfessionNameQuestions;
    return NextPath(m_professionNames, strName);
}

QList<int> CFakeUserInterface::MessageOpenings() const
{
    // The numbers of the string table's messages and questions.
    constexpr int kFirstMessage = IDS_ONLY_ONE_ITEM;
    constexpr int kLastMessage = IDS_REMOVE_PROFESSION;
    QList<int> ids;
    for (const CMessage& message : m_messages)
    {
        int nId = message.nId;
        // The search stops at the first matching candidate, because nId becomes nonzero; a message
        // that already carries a number skips it entirely.
        for (int nCandidate = kFirstMessage; nId == 0 && nCandidate <= kLastMessage; ++nCandidate)
        {
            const QString strOpening = LoadString(nCandidate);
            // An opening with a % placeholder could not match literally. The text must also
            // continue with a line break after the opening, so a message that only shares a prefix
            // is not taken for it.
            if (!strOpening.isEmpty() && !strOpening.contains(u'%') &&
                message.strText.startsWith(strOpening + u'\n'))
                nId = nCandidate;
        }
        ids.append(nId);
    }
    return ids;
}

QList<int> CFakeUserInterface::MessageIds() const
{
    QList<int> ids;
    for (const CMessage& message : m_messages)
        ids.append(message.nId);
    return ids;
}
