#pragma once

#include "document/RecoveryEntry.h"

#include <QString>
#include <functional>

class CAutosave;
class CDocumentLifecycle;
class CRecoveryStore;

// At start-up, offers the changes that earlier runs left when they did not
// end normally: each leftover entry is offered once, naming its résumé and
// when it was kept. "Recover" opens it as the modified, unsaved résumé of its
// original file; "Discard" removes it. The first recovered résumé opens in
// this window, each further one in a window of its own, which a new run of the
// program opens with "--recover PATH". A recovered entry becomes this run's
// own (its changes are written there at once, then the old one goes); one that
// cannot be opened is reported and set aside.
class CStartupRecovery
{
public:
    // Starts another run of the program on a recovery template.
    using Launcher = std::function<void(const QString& strTemplatePath)>;

    CStartupRecovery(CDocumentLifecycle& lifecycle, CAutosave& autosave, CRecoveryStore& store);

    // The default starts the program's own executable with "--recover PATH".
    void SetLauncher(Launcher launch) { m_launch = std::move(launch); }

    // Offers every leftover entry; true when one was recovered into this
    // window. With bWindowFree false (a template is being opened here), every
    // recovered résumé gets a window of its own.
    bool OfferLeftovers(bool bWindowFree = true);
    // Opens the entry named by "--recover"; false when it is held by another
    // run, gone, or cannot be opened.
    bool RecoverNamed(const QString& strTemplatePath);

    static void LaunchProgram(const QString& strTemplatePath);

private:
    bool Open(const CRecoveryEntry& entry);
    static QString Title(const CRecoveryEntry& entry);
    static QString OfferText(const CRecoveryEntry& entry);

    CDocumentLifecycle& m_lifecycle;
    CAutosave& m_autosave;
    CRecoveryStore& m_store;
    Launcher m_launch = &CStartupRecovery::LaunchProgram;
};
