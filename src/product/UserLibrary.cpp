/*
 * Picks the professions library path to use: the stored name as it is, or a per-user copy of the
 * shipped library, made on first need and made writable by its owner.
 */
#include "product/UserLibrary.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString UserLibraryName(const CLibrarySetup& setup)
{
    // A stored name other than the default is the user's choice and is returned unchanged, even
    // where the folder is not writable.
    if (setup.strStored != setup.strDefault || setup.bDataFolderWritable)
        return setup.strStored;

    const QString strCopy = setup.strUserFolder + u'/' + setup.strDefault;
    if (QFileInfo(strCopy).isFile())
        return strCopy;
    const QString strShipped = ResolveProgramPath(setup.strDataFolder, setup.strStored);
    // When the folder or the copy cannot be made, the stored name is returned, so the shipped file
    // is at least read.
    if (!QDir().mkpath(setup.strUserFolder) || !QFile::copy(strShipped, strCopy))
        return setup.strStored;
    // The shipped file is read-only; the copy is the user's to edit.
    QFile::setPermissions(strCopy, QFile::permissions(strCopy) | QFile::WriteOwner);
    return strCopy;
}
