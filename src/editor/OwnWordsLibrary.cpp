/*
 * Adds one item the user wrote to the professions library at the database path from the settings.
 * It checks in turn that the file exists, that a write lock is taken, that the library opens, that
 * the item goes in, that the library is not corrupted and that it saves; each failure shows an
 * error and returns at once. An item for the references key goes to the shared references, any
 * other to the profession's section. The lock object stays in scope until the function returns,
 * across opening, changing and saving.
 */
#include "editor/OwnWordsLibrary.h"

#include "platform/FileLock.h"
#include "product/LibraryMessages.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"
#include "product/WriteLock.h"
#include "professions/XmlProfessionsWriter.h"

#include <QFileInfo>

void OfferInLibrary(const QString& strProfession, const QString& strSection, const QString& strItem)
{
    const CSettings& settings = CSettings::Instance();
    const QString strPath = settings.GetDatabasePath();
    if (!QFileInfo::exists(strPath))
    {
        UserInterface().ShowMessage(IDS_DATABASE_NOT_FOUND, EMessageIcon::Error);
        return;
    }
    // LockForWriting returns an empty reason when the lock is taken, otherwise the text that the
    // message shows.
    CFileWriteLock lock(strPath);
    if (const QString strReason = LockForWriting(lock, strPath); !strReason.isEmpty())
    {
        UserInterface().ShowText(LibraryWriteFailureText(strPath, strReason), EMessageIcon::Error);
        return;
    }
    CXmlProfessionsWriter library;
    if (!library.Open(strPath, false))
    {
        ShowLibraryFault(library.GetFault(), strPath);
        return;
    }
    // AddReference's result is not checked; only the corruption test below can stop an item for
    // the references.
    if (strSection == settings.GetReferencesKey())
        library.AddReference(strItem);
    else if (!library.AddItems(strProfession, strSection, {strItem}) && !library.IsCorrupted())
    {
        // The profession went from the library since the résumé was started.
        UserInterface().ShowText(ProfessionNotInLibraryText(strProfession), EMessageIcon::Error);
        // A refused add on a library that is not corrupted changes nothing, so the library is
        // closed without saving.
        library.Close();
        return;
    }
    // Corruption found by either path discards the changes instead of saving them.
    if (library.IsCorrupted())
    {
        library.Discard();
        UserInterface().ShowMessage(IDS_DATABASE_CORRUPTED, EMessageIcon::Error);
        return;
    }
    // A failed save discards as well; the system's reason from GetSaveError goes into the message.
    if (!library.Save())
    {
        library.Discard();
        UserInterface().ShowText(
            LibraryWriteFailureText(strPath,
                                    LoadText(EText::SystemReason).arg(library.GetSaveError())),
            EMessageIcon::Error);
        return;
    }
    library.Close();
}
