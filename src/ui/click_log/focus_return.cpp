#include "ui/click_log/focus_return.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace focusReturn {

namespace {

// Watches the shown window until it is activated, the user reaches it, or
// the time is up; whichever comes first ends the watch. No timer of its
// own: the first event after the time is up ends it.
class Watch : public QObject
{
public:
    static constexpr const char *Name = "focusReturnWatch";

    Watch(QWidget &shown, QWidget &mainWindow) : QObject(&shown), m_mainWindow(&mainWindow)
    {
        setObjectName(QLatin1StringView(Name));
        m_since.start();
        shown.installEventFilter(this);
    }

    void restart(QWidget &mainWindow)
    {
        m_mainWindow = &mainWindow;
        m_since.restart();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (!m_since.hasExpired(WithinMs) && m_mainWindow) {
                m_mainWindow->show();
                m_mainWindow->raise();
                m_mainWindow->activateWindow();
            }
            end(watched);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            end(watched); // the user's own choice
            break;
        default:
            if (m_since.hasExpired(WithinMs))
                end(watched);
            break;
        }
        return false;
    }

private:
    void end(QObject *watched)
    {
        watched->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_mainWindow;
    QElapsedTimer m_since;
};

} // namespace

void backToMainWindow(QWidget &shown, QWidget &mainWindow)
{
    // Found by name: a class without its own meta-object is any QObject to
    // findChild.
    const auto named = shown.findChildren<QObject *>(QLatin1StringView(Watch::Name), Qt::FindDirectChildrenOnly);
    if (Watch *watch = named.isEmpty() ? nullptr : dynamic_cast<Watch *>(named.first()))
        watch->restart(mainWindow);
    else
        new Watch(shown, mainWindow);
}

} // namespace focusReturn
