#pragma once

#include "FakeSite.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// A fake site that answers "OK" unless told otherwise, its scripts in a sub-folder as a site's often are.
struct EditorBackend : FakeSite
{
    [[nodiscard]] bool start()
    {
        if (!FakeSite::start("OK"))
            return false;
        // The clients read the settings at each request: the folder holds from the first.
        settings.webserver += QStringLiteral("/polls");
        // The fake answers as scripts from before UTF-8 do.
        clients->polls.setTextEncoding(TTextEncoding::Windows1252);
        return true;
    }

    // Form fields of the POSTs only, in order.
    [[nodiscard]] QList<QList<std::pair<QByteArray, QByteArray>>> posts() const
    {
        QList<QList<std::pair<QByteArray, QByteArray>>> out;
        for (const FakeHttpServer::Request& r : server.requests()) {
            if (r.method == "POST")
                out.append(FakeHttpServer::formFields(r));
        }
        return out;
    }
};

inline QByteArray fieldValue(const QList<std::pair<QByteArray, QByteArray>>& fields, const QByteArray& name)
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return QByteArrayLiteral("<absent>");
}

inline QList<QByteArray> fieldNames(const QList<std::pair<QByteArray, QByteArray>>& fields)
{
    QList<QByteArray> names;
    for (const auto& f : fields)
        names.append(f.first);
    return names;
}

// The 21 values of a theme, positions as the list reply orders them.
inline QStringList themeValues(const QString& id, const QString& title)
{
    return {id,
            title,
            QStringLiteral("2"),
            QStringLiteral("#112233"),
            QStringLiteral("#FFFFD9"),
            QStringLiteral("#800000"),
            QStringLiteral("Vote"),
            QStringLiteral("#102030"),
            QStringLiteral("#A0B0C0"),
            QStringLiteral("DejaVu Serif"),
            QStringLiteral("18"),
            QStringLiteral("#405060"),
            QStringLiteral("#D0E0F0"),
            QStringLiteral("Liberation Sans"),
            QStringLiteral("12"),
            QStringLiteral("#0000FF"),
            QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("15"),
            QStringLiteral("#00FF00"),
            QStringLiteral("Liberation Serif"),
            QStringLiteral("9")};
}

// A ThemeLines line: values joined by commas, one quote before the first and after the last.
inline QString themeLine(const QStringList& values)
{
    return u'"' + values.join(u',') + u'"';
}

// The list reply that carries these themes.
inline QByteArray themeListReply(const QList<QStringList>& themes)
{
    QByteArray reply;
    for (const QStringList& values : themes)
        reply += '"' + values.join(QStringLiteral("\",\"")).toLatin1() + "\"^";
    return reply + "OK";
}

// Runs action on the next modal dialog of type D once it is up (the dialog's own loop is running).
template <class D>
void onNextModal(std::function<void(D*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}
