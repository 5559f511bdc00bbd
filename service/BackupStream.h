#pragma once

#include "service/BackupDocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

// Checks a backup document as it arrives, a piece at a time, by the rules BackupDocument::parse
// keeps, holding no more of it than one poll or theme: so that a reply of any length is read in
// bounded memory, and one that cannot be a backup is given up at the first byte that shows it.
// Lists must come in ascending id, as the scripts write them (which also rules out an id twice
// without keeping every id).
class BackupStreamCheck
{
public:
    // One poll or theme; the largest the scripts can write is well under 1 MB.
    static constexpr qsizetype kMaxItemBytes = qsizetype(4) << 20;
    // Any other value of the document's own, and a run of blanks between values.
    static constexpr qsizetype kMaxValueBytes = qsizetype(1) << 20;

    // False once the bytes so far cannot be a backup; error() says why. Nothing more is read then.
    [[nodiscard]] bool feed(QByteArrayView bytes);
    // After the last byte: true for a complete backup this program can restore.
    [[nodiscard]] bool finish();
    [[nodiscard]] QString error() const { return m_error; }
    // Complete after a finish() that returned true.
    [[nodiscard]] TBackupSummary summary() const { return m_summary; }

private:
    enum class Phase { Start, KeyOrEnd, Key, Colon, Value, ValueBody, AfterValue, NextKey, ItemOrEnd, Item, AfterItem,
                       NextItem, Done, Failed };
    enum class Took { More, Whole, WholeBefore }; // WholeBefore: the byte ends a number and belongs to what follows

    [[nodiscard]] bool step(char c);
    [[nodiscard]] bool blank(char c);
    [[nodiscard]] bool begin(char c, qsizetype cap);
    [[nodiscard]] Took take(char c);
    [[nodiscard]] bool valueDone();
    [[nodiscard]] bool itemDone();
    [[nodiscard]] bool headValue(const QString& key, const QJsonValue& value);
    [[nodiscard]] bool fail(const QString& text);
    [[nodiscard]] bool damaged(const QString& what);

    Phase m_phase = Phase::Start;
    QString m_error;
    qint64 m_offset = 0;
    qsizetype m_blanks = 0;
    // The value being read: its bytes, nesting, and where inside a string it stands.
    QByteArray m_raw;
    qsizetype m_cap = 0;
    int m_depth = 0;
    bool m_inString = false;
    bool m_escape = false;
    bool m_number = false;
    // Where in the document it stands.
    QString m_key;
    QString m_list; // "themes" or "polls" while one is read
    bool m_sawThemes = false;
    bool m_sawPolls = false;
    qint64 m_lastId = -1;
    qsizetype m_items = 0;
    QJsonObject m_head; // the root's own values
    bool m_countsKnown = false;
    bool m_counts = false;
    QString m_pollWithoutVotes; // the first poll read before "counts" whose answers lack votes
    TBackupSummary m_summary;
};
