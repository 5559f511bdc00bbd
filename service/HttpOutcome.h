#pragma once

#include "service/HttpClient.h"

#include <QString>

// How one transfer of HttpClient ended, in its own terms, for the words that tell the user.
struct THttpEnd
{
    enum class Cause {
        Reply,        // the exchange ran to its end; the status tells the rest
        ReadTimeOut,  // no byte for the read time-out
        PastDeadline, // the request's deadline passed
        Aborted,
        TooLarge,
        SinkStopped,
        WriteFailed,
        HostNotFound,
        NoConnection,
        CurlTimedOut,
        Certificate,
        SecureChannel,
        OtherCurl,
    };
    Cause cause = Cause::Reply;
    QString url;
    HttpLimits limits;
    int readTimeoutMs = 0;
    bool redirect = false; // a redirect with a target: perform() decides
    bool refused = false;  // NoConnection: the server said no, rather than not answering
    long verifyResult = 0; // Certificate: the X.509 check's result
    QString detail;        // libcurl's words, when it had any
    QString fileName;      // WriteFailed: the file that could not be written (empty: the reply was in memory)
    QString fileError;
};

// The host of an address for a message, or the address when it has none.
[[nodiscard]] QString HttpHost(const QString& url);
// How libcurl's code for a transfer that ran to its end reads here.
[[nodiscard]] THttpEnd::Cause HttpCauseOf(int curlCode);
// Sets result's ok, error and failure from how the transfer ended; status is already there.
void DescribeHttpEnd(const THttpEnd& end, HttpResult& result);
