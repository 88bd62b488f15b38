#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractScrollArea;
class QMenu;

// Shows an editor's context menu built by a given function (the spelling
// menu) in place of the editor's own. It watches the viewport, which receives
// the mouse's requests, and the editor, which receives the keyboard's (the
// menu key), and is a child of the editor.
class CSpellingMenuFilter : public QObject
{
    Q_OBJECT

public:
    // createMenu receives a point in the viewport and returns a menu the
    // filter then owns.
    CSpellingMenuFilter(QAbstractScrollArea* pEdit,
                        std::function<QMenu*(const QPoint&)> createMenu);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QAbstractScrollArea* m_pEdit;
    std::function<QMenu*(const QPoint&)> m_createMenu;
};
