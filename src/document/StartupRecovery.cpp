/*
 * Offers the entries left by runs that ended without a normal close and opens the recovered ones,
 * using CRecoveryStore to claim them and CDocumentLifecycle to open them. OfferLeftovers asks
 * about every entry first, then opens at most one here and hands each other one, unlocked, to
 * m_launch; RecoverNamed opens a single named entry. After a recovered résumé opens, CAutosave
 * writes it into this run's own entry before the old one is discarded.
 */
#include "document/StartupRecovery.h"

#include "document/Autosave.h"
#include "document/DocumentLifecycle.h"
#include "document/RecoveryStore.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>

using namespace Qt::Literals::StringLiterals;

CStartupRecovery::CStartupRecovery(CDocumentLifecycle& lifecycle, CAutosave& autosave,
                                   CRecoveryStore& store)
    : m_lifecycle(lifecycle), m_autosave(autosave), m_store(store)
{
}

// Every entry is answered before any opens, so that one that fails to open
// does not keep the others from being offered.
bool CStartupRecovery::OfferLeftovers(bool bWindowFree)
{
    QList<CRecoveryEntry> recovered;
    for (const CRecoveryEntry& entry : m_store.ClaimLeftovers())
    {
        if (UserInterface().OfferRecovery(OfferText(entry)) == ERecoveryChoice::Recover)
            recovered.append(entry);
        else
            m_store.Discard(entry);
    }
    bool bOpened = false;
    for (const CRecoveryEntry& entry : recovered)
    {
        // Recovered A, B and C with a free window: A opens here and B and C are launched; if A
        // fails to open, B is tried here instead.
        if (bWindowFree && !bOpened)
        {
            bOpened = Open(entry);
            continue;
        }
        m_store.Release(entry); // for the new run to claim
        m_launch(entry.strTemplatePath);
    }
    return bOpened;
}

bool CStartupRecovery::RecoverNamed(const QString& strTemplatePath)
{
    CRecoveryEntry entry;
    return m_store.Claim(strTemplatePath, entry) && Open(entry);
}

bool CStartupRecovery::Open(const CRecoveryEntry& entry)
{
    if (m_lifecycle.OpenRecovered(entry.strTemplatePath, entry.strOriginalPath) !=
        CDocumentLifecycle::EResult::Done)
    {
        m_store.SetAside(entry);
        UserInterface().ShowText(
            LoadText(EText::RecoveryUnreadable)
                .arg(Title(entry), QDir::toNativeSeparators(m_store.SetAsideFolder())),
            EMessageIcon::Warning);
        return false;
    }
    // Until this run's own entry holds the changes, the old one stays.
    if (m_autosave.WriteNow())
        m_store.Discard(entry);
    return true;
}

QString CStartupRecovery::Title(const CRecoveryEntry& entry)
{
    return entry.strOriginalPath.isEmpty() ? LoadText(EText::Untitled)
                                           : QFileInfo(entry.strOriginalPath).fileName();
}

QString CStartupRecovery::OfferText(const CRecoveryEntry& entry)
{
    // The write time is shown in the user's local time and short locale format.
    const QString strWhen = QLocale().toString(entry.written.toLocalTime(), QLocale::ShortFormat);
    return LoadText(EText::RecoveryOffer).arg(Title(entry), strWhen);
}

void CStartupRecovery::LaunchProgram(const QString& strTemplatePath)
{
    // The new process is started detached, so it goes on running after this run ends.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            {u"--recover"_s, strTemplatePath});
}
