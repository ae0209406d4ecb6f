// SPDX-License-Identifier: GPL-3.0-or-later
// What the information windows do: the links they open, the update check they
// start, and how they live as single instances.

#include "info_test_support.h"

#include "app/single_instance.h"
#include "core/build_config.h"
#include "ui/info/info_texts.h"
#include "ui/info/start_update_check.h"
#include "update/fake_update_prompts.h"
#include "update/feed_server.h"
#include "update/update_window.h"

#include <QApplication>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Runs the deferred deletions that WA_DeleteOnClose schedules.
void flushDeletes()
{
    // Sending only the posted DeferredDelete events deletes the closed WA_DeleteOnClose windows
    // now, without waiting for the event loop, so a QPointer to such a window reads null as soon
    // as this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Then runs whatever other events are still queued, so the next check sees the windows as they
    // are once everything pending has run.
    QCoreApplication::processEvents();
}

// Looks the button up by object name among all of the window's descendants, not only its direct
// children, and returns null when no button has that name.
QPushButton *button(QWidget &window, const QString &name)
{
    return window.findChild<QPushButton *>(name);
}

// Checks that SingleInstance hands back one window per class: get() returns the same window while
// it lives, ifOpen() reports it, and only one such window is visible. After a close, the window
// must be gone and ifOpen() null, and a later get() builds a new window. The window has to be
// deleted when it is closed, or the QPointer check fails.
template <class Window>
void checkSingleInstance()
{
    SingleInstance<Window> instance;
    Window &first = instance.get();
    first.show();
    Window &second = instance.get();
    second.show();
    QCOMPARE(&second, &first);
    QCOMPARE(instance.ifOpen(), &first);

    // Counts the visible top-level windows of this class. qobject_cast gives null for any other
    // class, and the bool adds 0 or 1, so a count of 1 shows that the second get() opened no
    // second window.
    int open = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        open += qobject_cast<Window *>(w) && w->isVisible();
    QCOMPARE(open, 1);

    // The QPointer turns null when the window is destroyed, so deletion can be checked without
    // touching the reference to the closed window.
    QPointer<Window> closed(&first);
    QVERIFY(first.close());
    flushDeletes();
    QVERIFY(closed.isNull());
    QVERIFY(!instance.ifOpen());

    // From here on `first` refers to a deleted window and must not be used; `fresh` is a newly
    // built one.
    Window &fresh = instance.get();
    fresh.show();
    QVERIFY(fresh.isVisible());
}

} // namespace

class InfoActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void linkButtons_data();
    void linkButtons();
    void checkForUpdates_data();
    void checkForUpdates();
    void checkHidesTheVersionWindow();
    void singleInstanceWindows();
    void freshPatternsWindowForgetsEdits();
};

// Each row gives a window kind, the object name of a button in it, and the one URL that button
// must open. The Links rows take build::Links entries 0 to 3 and are named "Link 1" to "Link 4".
void InfoActionsTest::linkButtons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("url");

    // The scheme is put in front of the raw address, so url.path() must give the address back
    // unchanged, and linkButtons checks exactly that.
    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(build::AuthorMail);
    QTest::newRow("Email Author") << "AboutBox"
                                  << "PushButton1" << QUrl(mail);
    QTest::newRow("Visit Web Site") << "AboutBox"
                                    << "PushButton2" << QUrl(QString::fromUtf8(build::HomePage));
    for (int i = 0; i < 4; ++i) {
        QTest::addRow("Link %d", i + 1) << "Links" << QStringLiteral("PushButton%1").arg(i + 1)
                                        << QUrl(QString::fromUtf8(build::Links[i]));
    }
}

void InfoActionsTest::linkButtons()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QUrl, url);

    // A build constant that does not parse as a URL fails here, before any window is built.
    QVERIFY(url.isValid());
    const auto window = makeInfoWindow(kind);
    QList<QUrl> opened;
    // Refuses every link, as a desktop without browser or mail program does.
    const UrlOpener recorder = [&opened](const QUrl &u) {
        opened.append(u);
        return false;
    };
    // The rows only name AboutBox and Links, so any window that is not an AboutBox is treated as
    // Links.
    if (auto *about = qobject_cast<AboutBox *>(window.get()))
        about->setUrlOpener(recorder);
    else
        static_cast<Links *>(window.get())->setUrlOpener(recorder);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The count is taken once the window is exposed, so the comparison after the click catches any
    // message box or other top-level window that the refused link might open.
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    QTest::mouseClick(button(*window, control), Qt::LeftButton);

    // Exactly one request with exactly this URL; a second request or a different URL both fail.
    QCOMPARE(opened, QList<QUrl>{url});
    if (url.scheme() == QLatin1String("mailto"))
        QCOMPARE(url.path(), QString::fromUtf8(build::AuthorMail));
    // The refusal is not reported and the window stays open.
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

void InfoActionsTest::checkForUpdates_data()
{
    QTest::addColumn<int>("key"); // 0: click the button

    // Return and Enter sent to the window must start the check exactly as clicking the button
    // does.
    QTest::newRow("click") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void InfoActionsTest::checkForUpdates()
{
    QFETCH(int, key);

    // Built on the heap with WA_DeleteOnClose so that closing the window is what deletes it; the
    // guard then shows whether that happened.
    auto *window = new selfTest;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<selfTest> guard(window);
    int calls = 0;
    QWidget *parentSeen = nullptr;
    bool openDuringCheck = false;
    // Stands in for the real update check and records how often it is called, which parent it
    // gets, and whether the version window was still visible when it was called.
    window->setUpdateCheckStarter([&](QWidget *parent) {
        ++calls;
        parentSeen = parent;
        openDuringCheck = guard && guard->isVisible();
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    if (key == 0)
        QTest::mouseClick(button(*window, QStringLiteral("PushButton1")), Qt::LeftButton);
    else
        QTest::keyClick(window, Qt::Key(key));

    QCOMPARE(calls, 1);
    QCOMPARE(parentSeen, window);
    // Nothing here asks for the feed, so nothing hides the window; it is
    // closed only once the check is over.
    QVERIFY(openDuringCheck);
    // Once the starter has returned, the window has closed itself; flushDeletes then runs its
    // deletion.
    QVERIFY(!window->isVisible());
    flushDeletes();
    QVERIFY(guard.isNull());
}

// With a real update window: the version window is out of sight while the
// request runs, the update window stays up on it, and both are gone after.
void InfoActionsTest::checkHidesTheVersionWindow()
{
    // Without a proxy the request goes straight to the local FeedServer rather than through one
    // set in the environment.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    FeedServer server;
    // The server gives no reply, so the check is still waiting when the look timer inspects the
    // windows.
    server.setReply(CannedReply::never());
    const auto prompts = std::make_shared<FakeUpdatePrompts>();

    auto *window = new selfTest;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<selfTest> guard(window);
    QPointer<updateWindow> check;
    bool versionVisible = true;
    bool checkVisible = false;
    window->setUpdateCheckStarter([&](QWidget *parent) {
        // The update window lives on the starter's stack. The look timer fires during the click,
        // so runUpdateCheck runs its own event loop; when the lambda returns, w is destroyed,
        // which is why check must be null after the click.
        updateWindow w(parent, server.url(), QUrl(QStringLiteral("https://home.example/")), prompts);
        check = &w;
        // If the look timer never sees the request, this reject still ends the check, and the test
        // then fails on its comparisons.
        QTimer::singleShot(5000, &w, &QDialog::reject); // never hang
        runUpdateCheck(w);
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Looks once the server has the request, then cancels the check.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Polls every 10 ms and does nothing until the server holds the request and the update
        // window exists.
        if (server.requestLines.isEmpty() || !check)
            return;
        look.stop();
        versionVisible = guard && guard->isVisible();
        checkVisible = check->isVisible();
        check->reject();
    });
    look.start(10);
    QTest::mouseClick(button(*window, QStringLiteral("PushButton1")), Qt::LeftButton);

    // Exactly one request reached the server for the single click.
    QCOMPARE(server.requestLines.size(), 1);
    QVERIFY(!versionVisible);
    QVERIFY(checkVisible);
    QVERIFY(check.isNull());
    flushDeletes();
    QVERIFY(guard.isNull());
    // A cancelled check with no reply must not have shown any prompt.
    QVERIFY(prompts->events.isEmpty());
}

void InfoActionsTest::singleInstanceWindows()
{
    // Each of the five information windows, one after the other in the same application.
    checkSingleInstance<AboutBox>();
    checkSingleInstance<Help>();
    checkSingleInstance<Patterns>();
    checkSingleInstance<Links>();
    checkSingleInstance<selfTest>();
}

void InfoActionsTest::freshPatternsWindowForgetsEdits()
{
    SingleInstance<Patterns> instance;
    Patterns &first = instance.get();
    first.show();
    // The Patterns text area is editable, so the typed line is added to the end of the stored
    // text.
    QTextEdit *area = first.EditField1();
    area->setFocus();
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, QStringLiteral("My own pattern:  1, 2, 3"));
    QVERIFY(area->toPlainText().endsWith(QStringLiteral("1, 2, 3")));

    // Showing it again keeps the edited window.
    QCOMPARE(instance.get().EditField1()->toPlainText(), area->toPlainText());

    // Closing deletes the edited window, so the next get() builds a new one, whose text is the
    // stored patterns text again and no longer includes the typed line.
    first.close();
    flushDeletes();
    Patterns &fresh = instance.get();
    fresh.show();
    QCOMPARE(fresh.EditField1()->toPlainText(), infoTexts::patterns());
    // The resource file has to hold the same text, byte for byte as UTF-8.
    QCOMPARE(resourceFileBytes("patterns.txt"), infoTexts::patterns().toUtf8());
}

QTEST_MAIN(InfoActionsTest)
#include "test_info_actions.moc"
