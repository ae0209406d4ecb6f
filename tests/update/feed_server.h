// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the update check: it answers
// every GET with a canned reply, chosen by the request's path, and closes
// the connection.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

struct CannedReply
{
    int status = 200;
    QByteArray body;
    bool sendLength = true;         // without Content-Length the body ends when the connection closes
    bool answer = true;             // false: read the request and never answer
    QList<QByteArray> headers = {}; // further header lines, such as "Location: ..."
    QByteArray contentType = "text/xml";
    int trickleMs = 0; // above 0: the body goes out one byte at a time, this far apart

    static CannedReply never() { return {200, {}, true, false}; }
    static CannedReply redirect(const QUrl &to, int status = 302)
    {
        return {status, {}, true, true, {"Location: " + to.toEncoded()}};
    }
};

class FeedServer
{
public:
    FeedServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    // The reply to every path that has none of its own.
    void setReply(const CannedReply &reply) { reply_ = reply; }
    void setReply(const QString &path, const CannedReply &reply) { byPath_.insert(path, reply); }
    QUrl url(const QString &path = QStringLiteral("/Updates/tolvanepuzzle.xml")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    QStringList requestLines;    // the first line of every request received
    int clientsDisconnected = 0; // connections the client side has closed

private:
    void accept()
    {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++clientsDisconnected;
                socket->deleteLater();
            });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                const bool complete = buffer->contains("\r\n\r\n");
                *buffer += socket->readAll();
                if (complete || !buffer->contains("\r\n\r\n"))
                    return;
                const QString line = QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
                requestLines << line;
                const CannedReply reply = byPath_.value(line.section(QLatin1Char(' '), 1, 1), reply_);
                if (!reply.answer)
                    return;
                respond(socket, reply);
            });
        }
    }

    static void respond(QTcpSocket *socket, const CannedReply &reply)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status == 200 ? " OK" : " Error")
                          + "\r\n" + "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
        if (reply.sendLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        for (const QByteArray &line : reply.headers)
            head += line + "\r\n";
        if (reply.trickleMs <= 0) {
            socket->write(head + "\r\n" + reply.body);
            socket->disconnectFromHost();
            return;
        }
        socket->write(head + "\r\n");
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = reply.body] {
            if (*sent >= body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(reply.trickleMs);
    }

    QTcpServer server_;
    CannedReply reply_;
    QHash<QString, CannedReply> byPath_;
};
