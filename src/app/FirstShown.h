#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Runs work that start-up does not need before the user sees a window: once
// the first top-level window of the program has been shown and painted, each
// task queued here runs, in the order queued. Tasks queued after that moment
// run on the next turn of the event loop.
class CFirstShown : public QObject
{
    Q_OBJECT

public:
    // Watches the application's windows from now on.
    explicit CFirstShown(QObject* pParent = nullptr);
    // The program's instance, made at its first use, gone with the application.
    static CFirstShown& Instance();

    void Queue(std::function<void()> task);
    bool HasShown() const { return m_bShown; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void RunQueued();

    std::vector<std::function<void()>> m_tasks;
    bool m_bShown = false;
};
