/*
 * Turns a file of KEY=value lines into a PollServerEnv, taking the path from the environment or
 * else from the compiled-in default. Failure is reported through `error` with `url` left empty,
 * which is what isValid() tests.
 */
#include "PollServerEnv.h"

#include "TestConfig.h"

#include <QFile>

PollServerEnv PollServerEnv::load()
{
    // The same suites run against another server (the Galera cluster) when the environment names its file.
    return load(qEnvironmentVariable("QUORVEX_POLL_SERVER_ENV", QStringLiteral(QUORVEX_POLL_SERVER_ENV)));
}

PollServerEnv PollServerEnv::load(const QString& envFile)
{
    PollServerEnv env;
    QFile file(envFile);
    if (!file.open(QIODevice::ReadOnly)) {
        env.error = QStringLiteral("poll server not started: %1").arg(file.fileName());
        return env;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines without '=' (-1) and lines that begin with it (0), which have no key.
        if (eq <= 0)
            continue;
        // Splits at the first '=' so that a value may hold more of them: "DB_PASSWORD=a=b" gives
        // "a=b".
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
        else if (key == u"CA_FILE")
            env.caFile = value;
        else if (key == u"HTTP_URL")
            env.httpUrl = value;
    }
    if (env.url.isEmpty())
        env.error = QStringLiteral("no URL in %1").arg(file.fileName());
    return env;
}
