/*
 * Casts a vote the way a visitor's browser would: it fetches the poll page, picks the answer ids
 * and hidden fields out of its HTML by regular expression, and posts them back to the same address
 * through the same client.
 */
#include "FormVoter.h"

#include "service/HttpClient.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

bool FormVoter::vote(HttpClient& http, const QString& siteUrl, const QString& pollId, int position, Sender sender,
                     int readMs)
{
    const QString url = siteUrl + u"/pollshow.php?poll_id="_s + pollId;
    const QString form = QString::fromUtf8(http.get(url).body);
    if (readMs > 0)
        QTest::qWait(readMs);
    static const QRegularExpression answer(u"name=\"answer\" id=\"qv-a\\d+\" value=\"(\\d+)\""_s);
    QStringList ids;
    for (const auto& m : answer.globalMatch(form))
        ids.append(m.captured(1));
    // Also ends here when the fetch brought no form, since no ids were found; nothing is posted
    // then.
    if (position >= ids.size())
        return false;
    const QByteArray choice = "answer=" + ids.at(position).toLatin1();
    HttpResult done;
    if (sender == Sender::OlderBrowser) {
        static const QRegularExpression token(u"name=\"qv_form\" value=\"([0-9a-f.]+)\""_s);
        done = http.post(url, choice + "&qv_form=" + token.match(form).captured(1).toLatin1(),
                         "application/x-www-form-urlencoded");
    } else {
        QByteArray body;
        static const QRegularExpression hidden(u"<input type=\"hidden\" name=\"([^\"]+)\" value=\"([^\"]*)\""_s);
        // Each pair ends in '&', so the answer can follow directly: "a=1&" and "answer=7" make
        // "a=1&answer=7".
        for (const auto& m : hidden.globalMatch(form))
            body += QUrl::toPercentEncoding(m.captured(1)) + '=' + QUrl::toPercentEncoding(m.captured(2)) + '&';
        done = http.post(url, body + choice, "application/x-www-form-urlencoded",
                         {"Origin: " + QUrl(siteUrl).adjusted(QUrl::RemovePath).toEncoded()});
    }
    return done.ok && done.body.contains("Thank you for voting.");
}
