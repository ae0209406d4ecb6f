// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/update_window.h"

#include "core/app_version.h"
#include "core/build_config.h"
#include "look/designed_look.h"
#include "update/feed_reader.h"
#include "update/feed_text.h"
#include "update/redirect_rule.h"
#include "update/update_errors.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

updateWindow::updateWindow(QWidget *parent)
    : updateWindow(parent, defaultFeedUrl(), defaultHomePage(), std::make_shared<StandardUpdatePrompts>())
{}

updateWindow::updateWindow(QWidget *parent, const QUrl &feedUrl, const QUrl &homePage,
                           std::shared_ptr<UpdatePrompts> prompts)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      feedUrl_(feedUrl), homePage_(homePage), prompts_(std::move(prompts))
{
    setWindowTitle(QStringLiteral("Update"));
    setModal(true);
    setFixedSize(300, 120);
    // The label's black is fixed; so is the light window it was meant for.
    look::applyDesignedLook(*this);

    StaticText1 = new QLabel(QStringLiteral("Checking for update..."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 19, 266, 20);
    StaticText1->setFont(look::pixelFont(12));
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette labelPalette = StaticText1->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::black);
    StaticText1->setPalette(labelPalette);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(20, 46, 260, 12);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    // A 12 px bar has no room for a percentage.
    ProgressBar1->setTextVisible(false);

    PushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(208, 80, 72, 20);
    // Return presses it as the default button; Escape reaches done() through
    // the dialog's own reject, which does the same.
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &updateWindow::PushButton1_Action);

    hp = new QNetworkAccessManager(this);

    checkTimer_ = new QTimer(this);
    checkTimer_->setSingleShot(true);
    connect(checkTimer_, &QTimer::timeout, this, &updateWindow::checkTimedOut);
}

updateWindow::~updateWindow()
{
    dropRequest();
}

QUrl updateWindow::defaultFeedUrl()
{
    return QUrl(QString::fromUtf8(build::UpdateSite) + QString::fromUtf8(build::UpdateFeedPath));
}

QUrl updateWindow::defaultHomePage()
{
    return QUrl(QString::fromUtf8(build::HomePage));
}

void updateWindow::setTransferTimeout(std::chrono::milliseconds timeout)
{
    transferTimeout_ = timeout;
}

void updateWindow::setCheckTimeLimit(std::chrono::milliseconds limit)
{
    checkTimeLimit_ = limit;
}

void updateWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (stage_ == Stage::NotStarted) {
        ProgressBar1->setMaximum(0);
        startRequest();
    }
}

void updateWindow::startRequest()
{
    stage_ = Stage::Waiting;
    received_.clear();
    refusal_ = 0;
    lastUrl_ = feedUrl_;

    QNetworkRequest request(feedUrl_);
    request.setTransferTimeout(static_cast<int>(transferTimeout_.count()));
    // Every redirect is looked at before it is followed: the feed must come
    // from the site it was asked of.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The network layer's own guard against replies that inflate enormously
    // reports a bare decoding failure and leaves the reply hanging until the
    // time-out; the size cap below catches the same replies at once and says
    // what they are.
    request.setDecompressedSafetyCheckThreshold(-1);
    reply_ = hp->get(request);
    // A small buffer bounds what the network layer decodes ahead of each
    // read: 16 KiB of a compressed bomb is at most about 16 MiB of output.
    // The data is collected (and its size checked) as it arrives.
    reply_->setReadBufferSize(16 * 1024);
    // The transfer time-out only notices silence: a server that sends a byte
    // now and then would hold the check up for days without this.
    checkTimer_->start(checkTimeLimit_);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &updateWindow::hp_MetaData);
    connect(reply_, &QNetworkReply::redirected, this, &updateWindow::hp_Redirected);
    connect(reply_, &QNetworkReply::readyRead, this, &updateWindow::hp_ReadyRead);
    // Queued, so that the answer (and any message box it brings) is handled
    // outside the network layer's own call, even when a check here aborts it.
    connect(reply_, &QNetworkReply::finished, this, &updateWindow::hp_Finished, Qt::QueuedConnection);
    emit requestStarted();
}

void updateWindow::dropRequest()
{
    checkTimer_->stop();
    if (!reply_)
        return;
    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void updateWindow::refuseReply(int code)
{
    refusal_ = code;
    received_.clear();
    reply_->abort();
}

void updateWindow::checkTimedOut()
{
    // The same answer as a server that stops sending: the time-out's code.
    if (stage_ == Stage::Waiting && reply_ && refusal_ == 0)
        refuseReply(QNetworkReply::OperationCanceledError);
}

void updateWindow::hp_MetaData()
{
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > updateError::MaxReplyBytes)
        refuseReply(updateError::ReplyTooLarge);
}

void updateWindow::hp_Redirected(const QUrl &target)
{
    if (!updateFeed::isSameSiteRedirect(lastUrl_, target)) {
        refuseReply(updateError::RedirectElsewhere);
        return;
    }
    lastUrl_ = target;
    emit reply_->redirectAllowed();
}

bool updateWindow::collectReceived()
{
    // Reads at most one byte past the limit, so an endless reply is never
    // held in memory. What is read here is the decoded body, so a small
    // compressed reply that expands past the limit is caught as well.
    received_ += reply_->read(updateError::MaxReplyBytes + 1 - received_.size());
    return received_.size() <= updateError::MaxReplyBytes;
}

void updateWindow::hp_ReadyRead()
{
    if (refusal_ == 0 && !collectReceived())
        refuseReply(updateError::ReplyTooLarge);
}

void updateWindow::hp_Finished()
{
    if (stage_ != Stage::Waiting || !reply_)
        return;
    // Whatever is still buffered belongs to the reply too; an aborted or
    // timed-out reply is closed and has nothing more to give.
    if (refusal_ == 0 && reply_->isReadable() && !collectReceived()) {
        refusal_ = updateError::ReplyTooLarge;
        received_.clear();
    }

    QNetworkReply *reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    checkTimer_->stop();
    stage_ = Stage::Answered;

    if (refusal_ != 0) {
        hp_Error(refusal_);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        hp_Error(reply->error());
        return;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        hp_Error(updateError::UnexpectedStatus);
        return;
    }
    const QByteArray content = std::exchange(received_, QByteArray());
    hp_PageReceived(updateFeed::feedText(content, reply->rawHeader("Content-Type")));
}

void updateWindow::hp_PageReceived(const QString &content)
{
    if (content.isEmpty()) {
        closeWindow();
        return;
    }
    const updateFeed::FeedValues feed = updateFeed::readFeed(content);
    // An error page of the web server is not an offer of a new version.
    if (!feed.hasVersion) {
        hp_Error(updateError::NoVersionInFeed);
        return;
    }
    ProgressBar1->hide();

    if (updateFeed::isCurrentVersion(feed.version)) {
        StaticText1->setText(QStringLiteral("This version is current."));
        StaticText1->repaint();
        const QPointer<updateWindow> self(this);
        prompts_->showMessage(this, QStringLiteral("You are using the current version. No update is available."));
        if (self)
            closeWindow();
        return;
    }
    askUpgrade(feed.version, feed.description, feed.downloadURL, feed.isFree);
}

void updateWindow::askUpgrade(const QString &version, const QString &description, const QString &downloadURL,
                              bool isFree)
{
    const UpgradeOffer offer = makeUpgradeOffer(version, description, isFree, appVersion::ShortVersion());
    const QPointer<updateWindow> self(this);
    const UpgradeChoice choice = prompts_->askUpgrade(this, offer);
    if (!self)
        return;

    switch (choice) {
    case UpgradeChoice::Cancel: closeWindow(); break;
    case UpgradeChoice::Download:
        // Only a web address goes to the browser; anything else from the
        // site could start a local file or a script.
        if (const std::optional<QUrl> url = updateFeed::webAddress(downloadURL)) {
            prompts_->openUrl(*url);
            closeWindow();
        } else {
            hp_Error(updateError::BadDownloadAddress);
        }
        break;
    case UpgradeChoice::GoToWebsite: prompts_->openUrl(homePage_); break;
    }
}

void updateWindow::hp_Error(int code)
{
    prompts_->beep();
    const QPointer<updateWindow> self(this);
    prompts_->showMessage(this, QLatin1String("There was a communication error ")
                                    + QLatin1String("with the website. Please try ")
                                    + QLatin1String("again later. (Code: ") + QString::number(code) + QLatin1Char(')'));
    if (self)
        closeWindow();
}

void updateWindow::PushButton1_Action()
{
    closeWindow();
}

void updateWindow::closeWindow()
{
    reject();
}

void updateWindow::done(int result)
{
    stage_ = Stage::Ended;
    dropRequest();
    QDialog::done(result);
}
