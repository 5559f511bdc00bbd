#pragma once

#include "FakeHttpServer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace GuiTest {

// The "action" value of each request the server saw, in order; "GET" for a plain GET.
inline QList<QByteArray> actions(const FakeHttpServer& server)
{
    QList<QByteArray> out;
    for (const auto& request : server.requests()) {
        if (request.method != "POST") {
            out.append(request.method);
            continue;
        }
        QByteArray action;
        for (const auto& [name, value] : FakeHttpServer::formFields(request)) {
            if (name == "action")
                action = value;
        }
        out.append(action);
    }
    return out;
}

// One form field of a request; empty when absent.
inline QByteArray field(const FakeHttpServer::Request& request, const QByteArray& name)
{
    for (const auto& [key, value] : FakeHttpServer::formFields(request)) {
        if (key == name)
            return value;
    }
    return {};
}

// Runs action on the modal window that the code under test is about to show. Queued before the
// code blocks in the window's own loop; gives up after a few seconds.
inline void whenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 250)
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            action(modal);
    });
    timer->start();
}

} // namespace GuiTest
