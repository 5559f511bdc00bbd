#include "service/SiteStatusClient.h"

#include <QCoreApplication>

namespace {

enum StatusAction : int {
    kConnectionTest = 1,
    kServerStatus = 20,
};

// In the poll service's context, where their translations are.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

} // namespace

bool TSiteStatusClient::TestConnection()
{
    return m_transport.answeredOk(m_transport.post(kConnectionTest, {}).text);
}

bool TSiteStatusClient::ScriptsAnswerAt(const QString& siteUrl)
{
    // A probe, not a request of the user's: small and quick, and it keeps to the same site.
    const HttpLimits limits{64 * 1024, 8000, false, true};
    return m_transport.http().get(siteUrl + u'/' + m_transport.settings().actionsScript, limits).ok;
}

bool TSiteStatusClient::ServerStatus(TServerStatus& status)
{
    const QString reply = m_transport.post(kServerStatus, {}).text;
    if (ParseServerStatus(reply, status)) {
        if (status.takesUtf8)
            m_transport.setTextEncoding(TTextEncoding::Utf8);
        return true;
    }
    if (m_transport.lastError().isEmpty())
        m_transport.fail(
            TFailureCause::BadReply,
            Text::tr("The server's answer to the connection test could not be read: %1").arg(reply.left(80)));
    return false;
}
