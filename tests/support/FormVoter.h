#pragma once

#include <QString>

class HttpClient;

// A visitor voting on the poll page through its own form, as the live suites need it.
namespace FormVoter {

enum class Sender {
    Browser,      // every hidden field of the form, and the poll's own Origin
    OlderBrowser, // no origin header: the form's token goes back alone
};

// Votes for the answer at `position` (from 0); true when the page thanks the visitor. `readMs`: time spent
// reading the form before the vote goes. The client's cookie is the visitor's.
[[nodiscard]] bool vote(HttpClient& http, const QString& siteUrl, const QString& pollId, int position, Sender sender,
                        int readMs = 0);

} // namespace FormVoter
