#include "PollServerEnv.h"

#include "TestConfig.h"

#include <QFile>

PollServerEnv PollServerEnv::load()
{
    PollServerEnv env;
    QFile file(QStringLiteral(QUORVEX_POLL_SERVER_ENV));
    if (!file.open(QIODevice::ReadOnly)) {
        env.error = QStringLiteral("poll server not started: %1").arg(file.fileName());
        return env;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == u"URL")
            env.url = value;
        else if (key == u"DB_PASSWORD")
            env.dbPassword = value;
        else if (key == u"WEBROOT")
            env.webRoot = value;
        else if (key == u"DB_SOCKET")
            env.dbSocket = value;
        else if (key == u"DB_NAME")
            env.dbName = value;
        else if (key == u"DB_USER")
            env.dbUser = value;
    }
    if (env.url.isEmpty())
        env.error = QStringLiteral("no URL in %1").arg(file.fileName());
    return env;
}
