// A run of the résumé builder to be killed: it starts a résumé from the
// library its settings name, fills it in, keeps the changes in the recovery
// folder, prints "ready" and the résumé's template text (base64, one line),
// then waits on its input until it is killed.
//
// Arguments: the user settings folder, the system settings folder and the
// recovery folder of the test that runs it.

#include "DocumentFixture.h"
#include "document/Autosave.h"
#include "document/DocumentLifecycle.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, arguments[1]);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, arguments[2]);

    CFakeUserInterface ui;
    ui.m_professions.push_back(u"Registered Nurse"_s);
    CVitaforgeDoc doc;
    CDocumentLifecycle lifecycle(doc);
    if (!CSettings::Instance().Load() ||
        lifecycle.NewDocument() != CDocumentLifecycle::EResult::Done)
        return 3;

    doc.m_contact = SampleContact();
    doc.m_contact.AltPhoneType = u"Cell"_s; // as the contact page holds it
    doc.m_listSections[u"Skills"_s] = {u"Skills"_s, {u"Wound care"_s, u"Triage"_s}};
    doc.SetModifiedFlag();
    CAutosave autosave(doc, lifecycle, arguments[3]);
    if (!autosave.WriteNow())
        return 4;

    std::printf("ready %s\n", doc.StoreText().toUtf8().toBase64().constData());
    std::fflush(stdout);
    std::getchar(); // killed while waiting here
    return 0;
}
