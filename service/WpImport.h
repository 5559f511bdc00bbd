#pragma once

#include <QList>
#include <QString>

// What the import from WP-Polls tells, poll by poll: the scripts read WP-Polls' tables in a database on
// their own server and write Quorvex polls (or, in a dry run, say what they would write).

struct TWpImportRow
{
    enum class State {
        New,     // imported now; in a dry run: would be
        Kept,    // imported before: nothing changed, pollId is the poll it became
        Skipped, // cannot be imported; note says why
    };

    QString wpId;
    State state = State::New;
    QString pollId; // empty for a dry run's new polls and for skipped ones
    QString title;
    qint64 answers = 0;
    qint64 votes = 0;
    qint64 voters = 0;
    qint64 days = 0; // days with ballots
    QString note;    // a short English sentence from the scripts, or empty
};

namespace WpImport {
// A table prefix or database name the scripts take: letters, digits and "_", 1 to 64 of them.
[[nodiscard]] bool IsPlainIdentifier(const QString& text);
// The records of action 40's reply, in the scripts' order. False (rows untouched) for anything else.
[[nodiscard]] bool ParseWpImport(const QString& reply, QList<TWpImportRow>& rows);
// The GRANT of a "NO ACCESS" refusal; empty when reply is none.
[[nodiscard]] QString GrantOf(const QString& reply);
} // namespace WpImport
