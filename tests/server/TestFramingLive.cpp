// The framing client against the real scripts on the local MariaDB: the list goes out as the scripts take it
// and comes back as they store it; a list too long for a header is refused with its reason. What the site had
// is put back after.
#include "PollServerEnv.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TFeatureStatus)

class TestFramingLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip()
    {
        const PollServerEnv env = PollServerEnv::load();
        QVERIFY2(env.isValid(), qPrintable(env.error));
        TConnectionSettings settings;
        settings.webserver = env.url;
        settings.dbpassword = env.dbPassword;
        HttpClient http;
        TSiteClients clients(http, settings);
        TFramingClient& client = clients.framing;
        TSiteFraming before;
        QCOMPARE(client.Get(before), TFeatureStatus::Ok);

        QCOMPARE(client.Set(u"self"_s,
                            {u"https://Www.Example.com/"_s, u"https://*.example.org"_s, u"http://127.0.0.2:8080"_s}),
                 TFeatureStatus::Ok);
        TSiteFraming after;
        QCOMPARE(client.Get(after), TFeatureStatus::Ok);
        QCOMPARE(after.policy, u"self"_s);
        QCOMPARE(after.source, u"owner"_s);
        QCOMPARE(after.origins,
                 (QStringList{u"http://127.0.0.2:8080"_s, u"https://*.example.org"_s, u"https://www.example.com"_s}));

        QStringList many;
        for (int i = 0; i < 60; ++i)
            many.append(u"https://site%1.example-of-a-long-name.com"_s.arg(i));
        QCOMPARE(client.Set(u"self"_s, many), TFeatureStatus::Failed);
        QVERIFY2(client.lastError().startsWith(u"The scripts refused the list"_s), qPrintable(client.lastError()));
        QCOMPARE(client.Get(after), TFeatureStatus::Ok);
        QCOMPARE(after.origins.size(), 3);

        QCOMPARE(client.Set(before.policy, before.origins), TFeatureStatus::Ok);
    }
};

QTEST_GUILESS_MAIN(TestFramingLive)
#include "TestFramingLive.moc"
