/*
 * Wires a fake site's server, settings and clients together for tests, and reads form fields back
 * out of the requests it recorded.
 */
#include "FakeSite.h"

bool FakeSite::start(const QByteArray& defaultReply)
{
    if (!server.start())
        return false;
    if (!defaultReply.isEmpty())
        server.setDefaultReply({200, defaultReply, {}, 0, false});
    // The address carries the port, which is 0 until the server has started, so it is taken after
    // start().
    settings.webserver = server.url();
    settings.dbpassword = QStringLiteral("secret");
    clients = std::make_unique<TSiteClients>(http, settings);
    return true;
}

QByteArray FieldsOf(const FakeHttpServer::Request& request)
{
    QList<QByteArray> parts;
    for (const auto& [name, value] : FakeHttpServer::formFields(request))
        parts.append(name == "end" ? name : name + '=' + value);
    return parts.join('&');
}

QByteArray FieldOf(const FakeHttpServer::Request& request, const QByteArray& field, const QByteArray& absent)
{
    // A repeated name gives its first value.
    for (const auto& [name, value] : FakeHttpServer::formFields(request)) {
        if (name == field)
            return value;
    }
    return absent;
}
