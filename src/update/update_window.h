// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal window that asks the web site for the published version and
// offers the upgrade. The request starts when the window opens; closing the
// window (Cancel, Escape or the close box) ends the check for good.

#include "update/update_prompts.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QTimer;

class updateWindow : public QDialog
{
    Q_OBJECT

public:
    // The site's feed, the home page and the real message boxes and browser.
    explicit updateWindow(QWidget *parent = nullptr);
    updateWindow(QWidget *parent, const QUrl &feedUrl, const QUrl &homePage, std::shared_ptr<UpdatePrompts> prompts);
    ~updateWindow() override;

    static QUrl defaultFeedUrl();
    static QUrl defaultHomePage();

    // How long the request may sit without data before it fails; 30 s unless set.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // How long the whole check may take from the request on, however the
    // data trickles in; 30 s unless set. Past it the check fails as timed out.
    void setCheckTimeLimit(std::chrono::milliseconds limit);

    // Shows the offer and acts on the answer.
    void askUpgrade(const QString &version, const QString &description, const QString &downloadURL, bool isFree);

    // Every way of closing the window ends here, so a pending request is
    // always dropped before the window goes away.
    void done(int result) override;

signals:
    // The feed has been asked for; the window the check was started from can
    // go out of sight now.
    void requestStarted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startRequest();
    void dropRequest();
    void refuseReply(int code);
    void checkTimedOut();
    void hp_MetaData();
    void hp_Redirected(const QUrl &target);
    void hp_ReadyRead();
    bool collectReceived();
    void hp_Finished();
    void hp_PageReceived(const QString &content);
    void hp_Error(int code);
    void PushButton1_Action();
    void closeWindow();

    QUrl feedUrl_;
    QUrl homePage_;
    std::shared_ptr<UpdatePrompts> prompts_;
    std::chrono::milliseconds transferTimeout_{30000};
    std::chrono::milliseconds checkTimeLimit_{30000};

    QLabel *StaticText1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QNetworkAccessManager *hp = nullptr;
    QTimer *checkTimer_ = nullptr;

    enum class Stage { NotStarted, Waiting, Answered, Ended };
    Stage stage_ = Stage::NotStarted;
    QPointer<QNetworkReply> reply_;
    QUrl lastUrl_; // the address the reply now comes from, after any redirects
    QByteArray received_;
    int refusal_ = 0; // the check's own error code once it has given up on the reply
};
