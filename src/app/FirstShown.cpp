#include "app/FirstShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

CFirstShown& CFirstShown::Instance()
{
    // A child of the application, gone with it; a later application (as in
    // tests) gets a new one.
    static QPointer<CFirstShown> pInstance;
    if (!pInstance)
        pInstance = new CFirstShown(QCoreApplication::instance());
    return *pInstance;
}

CFirstShown::CFirstShown(QObject* pParent) : QObject(pParent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void CFirstShown::Queue(std::function<void()> task)
{
    m_tasks.push_back(std::move(task));
    if (m_bShown)
        QTimer::singleShot(0, this, &CFirstShown::RunQueued);
}

// A window is exposed when the display has mapped it; the widgets paint it
// while that event is handled, so the tasks wait for the next turn of the
// event loop, after the first picture is on the screen.
bool CFirstShown::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!m_bShown && pEvent->type() == QEvent::Expose)
    {
        const auto* pWindow = qobject_cast<QWindow*>(pWatched);
        if (pWindow && pWindow->isExposed())
        {
            m_bShown = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, &CFirstShown::RunQueued);
        }
    }
    return false;
}

void CFirstShown::RunQueued()
{
    std::vector<std::function<void()>> tasks;
    tasks.swap(m_tasks);
    for (const auto& task : tasks)
        task();
}
