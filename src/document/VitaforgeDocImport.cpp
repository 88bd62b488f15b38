/*
 * Lets the user pick a file of professions, imports it into the library at the database path from
 * the settings, reports how many came in, and then reads the open résumé's suggestions again.
 */
#include "document/VitaforgeDoc.h"
#include "product/ProfessionImport.h"
#include "product/Settings.h"
#include "product/Strings.h"
#include "product/UserInterface.h"

#include <QStringList>

namespace
{
// The kinds of file the import reads, the last (all of them) shown first.
CFileDialogRequest ImportRequest()
{
    // The filters are joined with ";;" into one dialog filter string, and the all-files filter,
    // the last, is preselected.
    const QStringList filters = {
        LoadText(EText::ImportXmlFilter),  LoadText(EText::ImportRtfFilter),
        LoadText(EText::ImportTextFilter), LoadText(EText::ImportWordFilter),
        LoadText(EText::ImportIniFilter),  LoadText(EText::ImportAllFilter),
    };
    CFileDialogRequest request;
    request.strTitle = LoadText(EText::ImportProfessionsTitle);
    request.strFilter = filters.join(QStringLiteral(";;"));
    request.strDefaultExt = QStringLiteral("xml");
    request.strSelectedFilter = filters.last();
    return request;
}
} // namespace

// True only when LoadSuggestions succeeds, so an import that worked but whose suggestions cannot
// be read again still returns false, after the count has been shown.
bool CVitaforgeDoc::OnProfessionsImport()
{
    QString strPath;
    if (!UserInterface().GetOpenFileName(ImportRequest(), strPath))
        return false;
    int nImported = 0;
    if (!ImportProfessions(strPath, CSettings::Instance().GetDatabasePath(), nImported))
        return false; // the import showed why
    UserInterface().ShowMessage(IDS_PROFESSIONS_IMPORTED, EMessageIcon::Information,
                                EMessageButtons::Ok, {QString::number(nImported)});
    return LoadSuggestions();
}
