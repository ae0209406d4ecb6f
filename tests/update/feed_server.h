#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the update check: it answers
// every GET with one canned reply and closes the connection.

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

struct CannedReply
{
    int status = 200;
    QByteArray body;
    bool sendLength = true; // without Content-Length the body ends when the connection closes
    bool answer = true;     // false: read the request and never answer

    static CannedReply never() { return {200, {}, true, false}; }
};

class FeedServer
{
public:
    FeedServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    void setReply(const CannedReply &reply) { reply_ = reply; }
    QUrl url(const QString &path = QStringLiteral("/Updates/tolvanepuzzle.xml")) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

    QStringList requestLines;   // the first line of every request received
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
                requestLines << QString::fromLatin1(buffer->left(buffer->indexOf("\r\n")));
                if (!reply_.answer)
                    return;
                respond(socket, reply_);
            });
        }
    }

    static void respond(QTcpSocket *socket, const CannedReply &reply)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status)
                          + (reply.status == 200 ? " OK" : " Error") + "\r\n"
                          + "Content-Type: text/xml\r\nConnection: close\r\n";
        if (reply.sendLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        socket->write(head + "\r\n" + reply.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    CannedReply reply_;
};
