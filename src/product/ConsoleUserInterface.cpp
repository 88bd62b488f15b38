/*
 * Serves dialogs for a program without a window. Messages and progress notes are written as UTF-8
 * lines to standard error, and every choice falls back to the most cautious answer the buttons
 * allow.
 */
#include "product/ConsoleUserInterface.h"

#include <cstdio>

EMessageAnswer CConsoleUserInterface::ShowMessage(int nId, EMessageIcon icon,
                                                  EMessageButtons buttons, const QStringList& args)
{
    return ShowText(FormatMessage(nId, args), icon, buttons);
}

// Nobody can answer a question here, so it counts as declined.
EMessageAnswer CConsoleUserInterface::ShowText(const QString& strText, EMessageIcon,
                                               EMessageButtons buttons)
{
    std::fputs(strText.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    // Only a plain Ok is answered Ok. Where Cancel is offered the answer is Cancel, and YesNo gets
    // No.
    switch (buttons)
    {
    case EMessageButtons::Ok:
        return EMessageAnswer::Ok;
    case EMessageButtons::OkCancel:
    case EMessageButtons::YesNoCancel:
        return EMessageAnswer::Cancel;
    case EMessageButtons::YesNo:
        return EMessageAnswer::No;
    }
    return EMessageAnswer::Cancel;
}

ERecoveryChoice CConsoleUserInterface::OfferRecovery(const QString& strText)
{
    ShowText(strText, EMessageIcon::Question, EMessageButtons::Ok);
    return ERecoveryChoice::Recover;
}

void CConsoleUserInterface::ShowProgress(const QString& strText)
{
    // Empty notes and repeats of the last one are skipped, so a note set over and over appears
    // once per change.
    if (strText.isEmpty() || strText == m_strProgress)
        return;
    m_strProgress = strText;
    std::fputs(strText.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}
