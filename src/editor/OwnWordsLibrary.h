#pragma once

#include <QString>

// Adds an item the user wrote to the professions library named by the
// settings, so that the next résumé offers it too: to the profession's
// section, or to the shared references when strSection is the references'
// key. Opens and closes the library for the one item; an item it holds
// already adds nothing. Message 138 when the library is missing or cannot be
// opened (a missing library is not created), 139 when it cannot be saved.
void OfferInLibrary(const QString& strProfession, const QString& strSection,
                    const QString& strItem);
