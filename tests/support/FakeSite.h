#pragma once

#include "FakeHttpServer.h"
#include "files/ConnectionSettings.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QByteArray>
#include <QString>

#include <memory>

// The clients of a fake site on loopback: where the client tests of each feature start.
struct FakeSite
{
    FakeHttpServer server;
    HttpClient http;
    TConnectionSettings settings;
    std::unique_ptr<TSiteClients> clients;

    // defaultReply: what the server answers when no reply is queued (empty: the server's own default).
    [[nodiscard]] bool start(const QByteArray& defaultReply = {});
};

// A request's form fields as "name=value&...", the closing "end" by its name alone (its value is the body's
// last line break).
[[nodiscard]] QByteArray FieldsOf(const FakeHttpServer::Request& request);
// One field's value; absent when the request has no such field.
[[nodiscard]] QByteArray FieldOf(const FakeHttpServer::Request& request, const QByteArray& field,
                                 const QByteArray& absent = {});
