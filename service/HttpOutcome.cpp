/*
 * Turns the way a transfer ended into the error text, failure and ok flag of an HttpResult.
 * HttpCauseOf() first maps libcurl's code to a cause, unless the client already knows why it
 * stopped the transfer itself. DescribeHttpEnd() then takes that cause with its details and either
 * words the interruption through cutShort() or, for a reply that ran to its end, judges the HTTP
 * status. The functions keep no state, and all texts are translated in HttpClient's context.
 */
#include "service/HttpOutcome.h"

#include <QLocale>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/x509_vfy.h>

namespace {

QString sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return HttpClient::tr("%n byte(s)", nullptr, static_cast<int>(bytes));
    // One decimal is shown only when it is needed: 1536 bytes leave a remainder of 512 and read as
    // 1.5 kB, while a cap of exactly 128 MB is shown without decimals.
    const bool whole = bytes < (1 << 20) ? bytes % 1024 == 0 : bytes % (1 << 20) == 0;
    return QLocale().formattedDataSize(bytes, whole ? 0 : 1, QLocale::DataSizeTraditionalFormat);
}

// Goes by OpenSSL's verification code first and falls back to libcurl's text where the code names
// no known problem.
QString certificateProblem(long verifyResult, const QString& detail)
{
    switch (verifyResult) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return HttpClient::tr("the certificate has expired");
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return HttpClient::tr("the certificate is not valid yet (or this computer's clock is wrong)");
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        return HttpClient::tr("the certificate is self-signed");
    // These four codes all mean that no chain to a trusted authority was found, so they share one
    // message.
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return HttpClient::tr("the certificate was not issued by an authority this computer trusts");
    case X509_V_ERR_CERT_REVOKED:
        return HttpClient::tr("the certificate has been revoked");
    case X509_V_ERR_HOSTNAME_MISMATCH:
        return HttpClient::tr("the certificate belongs to another host name");
    default:
        break;
    }
    // libcurl compares the host name itself, so a mismatch can arrive with a verification code
    // that shows no error; then only its text tells.
    if (detail.contains(u"subject name") || detail.contains(u"host name"))
        return HttpClient::tr("the certificate belongs to another host name");
    // The detail is empty when libcurl gave no text of its own, because endOf() adds no generic
    // text for certificates.
    return detail.isEmpty() ? HttpClient::tr("it could not be verified") : detail;
}

// The words and the failure of a transfer that did not run to its end.
std::pair<QString, HttpFailure> cutShort(const THttpEnd& end, const QString& host)
{
    using C = THttpEnd::Cause;
    // There is no default label, so a compiler can warn when a new cause has no case here. Reply
    // gives an empty pair, as it is not an interruption.
    switch (end.cause) {
    case C::ReadTimeOut:
        // Dividing by 1000.0 keeps fractions: 60000 ms reads as 60 and 1500 ms as 1.5.
        return {HttpClient::tr("No reply from the server for %1 seconds.").arg(end.readTimeoutMs / 1000.0),
                HttpFailure::TimedOut};
    case C::PastDeadline:
        return {HttpClient::tr("The server %1 did not finish its reply within %2 seconds.")
                    .arg(host)
                    .arg(end.limits.deadlineMs / 1000.0),
                HttpFailure::TimedOut};
    case C::Aborted:
        return {HttpClient::tr("The request to %1 was cancelled before its reply arrived.").arg(host),
                HttpFailure::Cancelled};
    case C::TooLarge:
        return {HttpClient::tr("The reply of the server %1 is larger than %2 and was stopped.")
                    .arg(host, sizeText(end.limits.maxBytes)),
                HttpFailure::TooLarge};
    case C::SinkStopped:
        return {HttpClient::tr("The reply of the server %1 was stopped as it arrived.").arg(host),
                HttpFailure::SinkStopped};
    case C::WriteFailed:
        // Without a file name the body was not going to a file, so the message names none.
        return {end.fileName.isEmpty() ? HttpClient::tr("Cannot store the reply.")
                                       : HttpClient::tr("Cannot write %1: %2").arg(end.fileName, end.fileError),
                HttpFailure::Other};
    case C::HostNotFound:
        return {HttpClient::tr("The server name \"%1\" was not found.").arg(host), HttpFailure::HostNotFound};
    case C::NoConnection:
        // Both cases give the failure Refused; only the words tell a refusal from an unreachable
        // host.
        return {end.refused ? HttpClient::tr("The server %1 refused the connection.").arg(host)
                            : HttpClient::tr("The server %1 could not be reached.").arg(host),
                HttpFailure::Refused};
    case C::CurlTimedOut:
        return {HttpClient::tr("The server %1 did not answer in time.").arg(host), HttpFailure::TimedOut};
    case C::Certificate:
        return {HttpClient::tr("The security certificate of %1 was refused: %2.")
                    .arg(host, certificateProblem(end.verifyResult, end.detail)),
                HttpFailure::Certificate};
    case C::SecureChannel:
        return {HttpClient::tr("A secure connection to %1 could not be set up: %2").arg(host, end.detail),
                HttpFailure::SecureChannel};
    case C::OtherCurl:
        return {end.detail, HttpFailure::Other};
    case C::Reply:
        break;
    }
    return {};
}

} // namespace

// Falls back to the whole text when no host can be read from it, so that a message still names
// what was asked for.
QString HttpHost(const QString& url)
{
    const QString host = QUrl(url).host();
    return host.isEmpty() ? url : host;
}

THttpEnd::Cause HttpCauseOf(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK:
        return THttpEnd::Cause::Reply;
    case CURLE_COULDNT_RESOLVE_HOST:
        return THttpEnd::Cause::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        return THttpEnd::Cause::NoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return THttpEnd::Cause::CurlTimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
        return THttpEnd::Cause::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return THttpEnd::Cause::SecureChannel;
    // Codes without a case keep libcurl's own description, which cutShort() passes on as the
    // error.
    default:
        return THttpEnd::Cause::OtherCurl;
    }
}

// Expects result.status to be filled in already and the result to be otherwise fresh, since a
// successful reply sets ok but clears no earlier error.
void DescribeHttpEnd(const THttpEnd& end, HttpResult& result)
{
    // Tested before the status, because a transfer can break off after a 200 status line has
    // arrived, and that must not count as success.
    if (end.cause != THttpEnd::Cause::Reply) {
        std::tie(result.error, result.failure) = cutShort(end, HttpHost(end.url));
    } else if (end.redirect) {
        // No error text is set: perform() either follows the redirect and drops this result, or
        // writes its own message about the loop or the other server.
        result.failure = HttpFailure::HttpStatus;
    } else if (result.status == 404) {
        result.error = HttpClient::tr("Nothing was found at %1 (HTTP status 404).").arg(end.url);
        result.failure = HttpFailure::HttpStatus;
    } else if (result.status < 200 || result.status > 299) {
        // A redirect status without a target also ends here, and so does a 304.
        result.error = HttpClient::tr("The server answered with HTTP status %1.").arg(result.status);
        result.failure = HttpFailure::HttpStatus;
    } else {
        result.ok = true;
    }
}
