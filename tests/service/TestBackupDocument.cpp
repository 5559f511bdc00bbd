// The backup reader: what it refuses and why, what it sums up, and the chunks and subsets it cuts
// from a document for restores that must stay under the server's upload limit.
#include "service/BackupDocument.h"
#include "service/BackupStream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answer i gets i + 1 votes, so n answers sum to n(n + 1) / 2: two give 1 + 2 = 3, three give 6.
// The pad is appended to each answer text and so sets the size of the poll in bytes, which the
// chunk test depends on. The question mixes an accented letter, quotes, a caret, a comma and a
// Chinese character, so broken escaping or encoding shows when whole polls are compared.
QJsonObject poll(int id, const QString& themeId, int answers = 2, const QString& pad = {})
{
    QJsonArray list;
    for (int i = 0; i < answers; ++i)
        list.append(
            QJsonObject{{u"position"_s, i}, {u"text"_s, QString(u"Answer %1"_s.arg(i) + pad)}, {u"votes"_s, i + 1}});
    return {{u"id"_s, QString::number(id)},
            {u"title"_s, u"Poll %1"_s.arg(id)},
            {u"question"_s, u"Caf\u00e9 & \"quotes\" ^ , \u4e2d"_s},
            {u"type"_s, 0},
            {u"theme_id"_s, themeId},
            {u"header"_s, QJsonObject{{u"text"_s, u"Head"_s}, {u"visible"_s, u"Y"_s}}},
            {u"schedule"_s, QJsonObject{{u"opens"_s, u""_s}, {u"closes"_s, u""_s}, {u"results"_s, u"after"_s}}},
            {u"answers"_s, list},
            {u"voters"_s, 3},
            {u"days"_s, QJsonArray{QJsonObject{{u"day"_s, u"2026-12-14"_s}, {u"ballots"_s, 3}}}}};
}

// The top level is complete for version 1, so a test that alters one key knows what caused a
// refusal. Counts is true, which obliges the answers to carry votes.
QJsonObject document(const QJsonArray& themes, const QJsonArray& polls)
{
    return {{u"format"_s, u"quorvex-backup"_s},
            {u"version"_s, 1},
            {u"created"_s, u"2026-12-15 01:20:00"_s},
            {u"time_zone"_s, u"Europe/Berlin"_s},
            {u"site"_s, u"https://example.org/polls/"_s},
            {u"counts"_s, true},
            {u"themes"_s, themes},
            {u"polls"_s, polls}};
}

QJsonObject theme(int id)
{
    return {{u"id"_s, QString::number(id)}, {u"title"_s, u"Theme %1"_s.arg(id)}};
}

// QJsonObject keeps its keys sorted, so the bytes begin with counts, have polls ahead of themes
// and end with version, whatever order document() lists them in. A reader that works as bytes
// arrive therefore meets the polls before the themes and the version.
QByteArray bytes(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Reads the raw JSON instead of going through BackupDocument, so the checks do not lean on the
// code under test. Order and duplicates are kept; a missing list gives an empty result, and an id
// that is not text gives an empty string.
QStringList pollIds(const QByteArray& json)
{
    QStringList ids;
    for (const QJsonValue& p : QJsonDocument::fromJson(json).object().value(u"polls").toArray())
        ids.append(p.toObject().value(u"id").toString());
    return ids;
}

QStringList themeIds(const QByteArray& json)
{
    QStringList ids;
    for (const QJsonValue& t : QJsonDocument::fromJson(json).object().value(u"themes").toArray())
        ids.append(t.toObject().value(u"id").toString());
    return ids;
}

} // namespace

class TestBackupDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void summary()
    {
        const QJsonObject doc = document({theme(1), theme(2)}, {poll(7, u"1"_s), poll(9, u""_s, 3)});
        QString error;
        const auto backup = BackupDocument::parse(bytes(doc), &error);
        QVERIFY2(backup, qPrintable(error));
        const TBackupSummary s = backup->summary();
        QCOMPARE(s.version, 1);
        QCOMPARE(s.polls, 2);
        QCOMPARE(s.themes, 2);
        // Poll 7 has 1 + 2 = 3 votes and poll 9 has 1 + 2 + 3 = 6, so a total of 3 or 6 would mean
        // that one poll was skipped.
        QCOMPARE(s.votes, 3 + 6);
        QVERIFY(s.hasCounts);
        QCOMPARE(s.site, u"https://example.org/polls/"_s);
        QCOMPARE(s.createdAt, u"2026-12-15 01:20:00"_s);
        QCOMPARE(backup->polls().size(), 2);
        QCOMPARE(backup->polls().last().id, u"9"_s);
        QCOMPARE(backup->polls().last().title, u"Poll 9"_s);
        // The stream check builds its own summary while bytes arrive, and it is compared only
        // after finish() has accepted the end of the document. Both readers must agree on the same
        // input.
        BackupStreamCheck stream;
        QVERIFY(stream.feed(bytes(doc)) && stream.finish());
        QCOMPARE(stream.summary().polls, s.polls);
        QCOMPARE(stream.summary().themes, s.themes);
        QCOMPARE(stream.summary().votes, s.votes);
        QCOMPARE(stream.summary().hasCounts, s.hasCounts);
        QCOMPARE(stream.summary().site, s.site);
        QCOMPARE(stream.summary().createdAt, s.createdAt);

        // Unknown keys are a newer writer's additions; ids as numbers are another tool's way.
        QJsonObject other = doc;
        other.insert(u"extra"_s, QJsonObject{{u"x"_s, 1}});
        // Qt's JSON containers are values: polls and p are copies, so the changed poll goes back
        // into the array and the array back into the document. Without either step the old text id
        // would be parsed, and the test would pass without proving anything.
        QJsonArray polls = other.value(u"polls"_s).toArray();
        QJsonObject p = polls.first().toObject();
        p.insert(u"id"_s, 7);
        p.insert(u"later"_s, true);
        polls.replace(0, p);
        other.insert(u"polls"_s, polls);
        const auto tolerant = BackupDocument::parse(bytes(other), &error);
        QVERIFY2(tolerant, qPrintable(error));
        QCOMPARE(tolerant->polls().first().id, u"7"_s);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");

        const QJsonObject good = document({theme(1)}, {poll(7, u"1"_s)});
        // Works on a copy, so the good document is intact for the next row. A default QJsonValue
        // is JSON null, so rows that pass it keep the key and have its value refused.
        const auto with = [&good](const QString& key, const QJsonValue& value) {
            QJsonObject o = good;
            o.insert(key, value);
            return bytes(o);
        };
        // Changes one field of the only poll. Undefined means the field is left out altogether,
        // which is a different case from a field of the wrong type.
        const auto withPoll = [&good](const QString& key, const QJsonValue& value) {
            QJsonObject p = poll(7, u"1"_s);
            if (value.isUndefined())
                p.remove(key);
            else
                p.insert(key, value);
            QJsonObject o = good;
            o.insert(u"polls"_s, QJsonArray{p});
            return bytes(o);
        };
        QTest::newRow("empty") << QByteArray() << u"not a backup"_s;
        QTest::newRow("text") << QByteArray("Title,Votes\n") << u"not a backup"_s;
        // The document ends in "version":1} and losing 10 bytes leaves only a quote and the v. The
        // format key has gone by already, so the input is recognised as a backup and called
        // damaged, not foreign.
        QTest::newRow("truncated") << bytes(good).chopped(10) << u"damaged or incomplete"_s;
        QTest::newRow("array") << QByteArray("[1,2]") << u"not a backup"_s;
        QTest::newRow("other format") << with(u"format"_s, u"other"_s) << u"not a backup"_s;
        // A higher version has its own message with the number in it; a version given as text or
        // as 0 is reported as unknown instead.
        QTest::newRow("newer version") << with(u"version"_s, 2) << u"newer format (version 2)"_s;
        QTest::newRow("version as text") << with(u"version"_s, u"1"_s) << u"which version"_s;
        QTest::newRow("version 0") << with(u"version"_s, 0) << u"which version"_s;
        QTest::newRow("counts missing") << with(u"counts"_s, QJsonValue()) << u"holds counts"_s;
        QTest::newRow("site not text") << with(u"site"_s, 5) << u"\"site\""_s;
        QTest::newRow("polls not a list") << with(u"polls"_s, QJsonObject()) << u"no list"_s;
        QTest::newRow("themes missing") << with(u"themes"_s, QJsonValue()) << u"no list"_s;
        // The number in the message is the position counted from 1, as an entry without an id has
        // no other name. The duplicate rows can name the id itself.
        QTest::newRow("theme without id") << with(u"themes"_s, QJsonArray{QJsonObject{{u"title"_s, u"x"_s}}})
                                          << u"Theme 1 of the backup is malformed"_s;
        QTest::newRow("theme twice") << with(u"themes"_s, QJsonArray{theme(1), theme(1)}) << u"theme 1 twice"_s;
        QTest::newRow("poll twice") << with(u"polls"_s, QJsonArray{poll(7, u"1"_s), poll(7, u"1"_s)})
                                    << u"poll 7 twice"_s;
        // An id must have the right form, not just be text: "../7" counts as no id, and the poll
        // is named by its position.
        QTest::newRow("poll id with path")
            << with(u"polls"_s, QJsonArray{QJsonObject{{u"id"_s, u"../7"_s}}}) << u"Poll 1 of the backup has no id"_s;
        QTest::newRow("poll not an object") << with(u"polls"_s, QJsonArray{7}) << u"has no id"_s;
        QTest::newRow("title missing") << withPoll(u"title"_s, QJsonValue::Undefined) << u"\"title\""_s;
        QTest::newRow("title a number") << withPoll(u"title"_s, 5) << u"\"title\""_s;
        QTest::newRow("answers missing") << withPoll(u"answers"_s, QJsonValue::Undefined) << u"\"answers\""_s;
        QTest::newRow("answer text a number")
            << withPoll(u"answers"_s, QJsonArray{QJsonObject{{u"text"_s, 5}, {u"votes"_s, 1}}}) << u"\"answers\""_s;
        QTest::newRow("negative votes") << withPoll(u"answers"_s,
                                                    QJsonArray{QJsonObject{{u"text"_s, u"a"_s}, {u"votes"_s, -1}}})
                                        << u"\"answers\""_s;
        // JSON numbers are read as doubles, so 1.5 is legal JSON and needs a check besides the one
        // for the sign.
        QTest::newRow("fractional votes")
            << withPoll(u"answers"_s, QJsonArray{QJsonObject{{u"text"_s, u"a"_s}, {u"votes"_s, 1.5}}})
            << u"\"answers\""_s;
        QTest::newRow("counts without votes")
            << withPoll(u"answers"_s, QJsonArray{QJsonObject{{u"text"_s, u"a"_s}}}) << u"\"answers\""_s;
        // The date has the right shape, but February has no 30th, so a check of the pattern alone
        // would let it through.
        QTest::newRow("bad day") << withPoll(u"days"_s,
                                             QJsonArray{QJsonObject{{u"day"_s, u"2026-02-30"_s}, {u"ballots"_s, 1}}})
                                 << u"\"days\""_s;
        QTest::newRow("schedule as text") << withPoll(u"schedule"_s, u"after"_s) << u"\"schedule\""_s;
        QTest::newRow("theme id garbage") << withPoll(u"theme_id"_s, u"x"_s) << u"\"theme_id\""_s;
        QTest::newRow("header as text") << withPoll(u"header"_s, u"Lunch"_s) << u"\"header\""_s;
        QTest::newRow("voters as text") << withPoll(u"voters"_s, u"3"_s) << u"\"voters\""_s;
    }

    void refused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QString error;
        QVERIFY(!BackupDocument::parse(json, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!BackupDocument::parse(json, nullptr)); // no sentence asked for: no crash either

        // Read as it arrives, in one piece or a byte at a time, it is refused with the same words.
        for (const qsizetype piece : {json.size() + 1, qsizetype(1)}) {
            BackupStreamCheck stream;
            bool fed = true;
            // The min() keeps the last slice inside the input. The 12 bytes of the "text" row give
            // a piece of 13, cut to 12, hence one feed; with a piece of 1 there are up to 12
            // feeds, stopping at the first refusal.
            for (qsizetype at = 0; fed && at < json.size(); at += piece)
                fed = stream.feed(QByteArrayView(json).sliced(at, std::min(piece, json.size() - at)));
            // The refusal may come from feed() or only from finish(). Empty input never enters the
            // loop, so fed stays true and finish() has to refuse. After a failed feed() the short
            // circuit leaves finish() uncalled.
            QVERIFY(!fed || !stream.finish());
            QVERIFY2(stream.error().contains(message), qPrintable(stream.error()));
        }
    }

    // A reply that cannot be a backup is given up at the first bytes that show it, however long it goes on.
    void streamStopsEarly_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("again"); // repeated without end
        QTest::addColumn<QString>("message");
        // Written by hand because the order matters here: format and version come first and the
        // polls list is left open, so repeated text lands inside it. Counts is false, so polls
        // need no votes.
        const QByteArray head = "{\"format\":\"quorvex-backup\",\"version\":1,\"counts\":false,\"themes\":[],\"polls\":[";
        QTest::newRow("a poll list") << QByteArray() << QByteArray("\"1\",\"Title\",\"Text\",\"Y\"^")
                                     << u"not a backup"_s;
        QTest::newRow("another format") << QByteArray("{\"format\":\"other\",") << QByteArray("\"x\":1,")
                                        << u"not a backup"_s;
        // The first copy is a valid poll; the second, in the same block, already repeats its id.
        QTest::newRow("the same poll again") << head << QByteArray("{\"id\":\"7\",\"title\":\"a\",\"answers\":[]},")
                                             << u"poll 7 twice"_s;
        QTest::newRow("a title without end") << head + "{\"id\":\"7\",\"title\":\"" << QByteArray("aaaaaaaa")
                                             << u"larger than 4 MB"_s;
        QTest::newRow("blanks without end") << head << QByteArray("        ") << u"blanks without end"_s;
        // Dropping the last bracket and adding []} closes the document properly, so whatever
        // follows is surplus.
        QTest::newRow("a document again") << head.chopped(1) + "[]}" << head << u"more after the end"_s;
    }
    void streamStopsEarly()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, again);
        QFETCH(QString, message);
        BackupStreamCheck stream;
        // The start alone may be enough for a refusal; then the loop is skipped and fed stays at
        // the size of the start.
        bool going = stream.feed(start);
        qint64 fed = start.size();
        // The division rounds down, so one more copy brings the block above 64 KB: for 8 bytes,
        // 65536 / 8 + 1 = 8193 copies, or 65544 bytes.
        const QByteArray block = again.repeated(65536 / again.size() + 1);
        // The 64 MB ceiling ends the test if the reader never refuses; the check after the loop
        // then fails instead of running on for ever.
        while (going && fed < (qint64(64) << 20)) {
            going = stream.feed(block);
            fed += block.size();
        }
        QVERIFY(!going);
        // The bound of 6 MB leaves room for the row that is refused only at 4 MB, plus the block
        // in which that happens.
        QVERIFY2(fed < (qint64(6) << 20), qPrintable(QString::number(fed)));
        QVERIFY2(stream.error().contains(message), qPrintable(stream.error()));
    }

    // Every chunk is a document of its own under the limit, with the themes its polls use; the polls
    // keep their order, each travels once, and a theme no poll uses still comes back.
    void chunks()
    {
        QJsonArray polls;
        // Themes rotate as 1 + i % 3, so polls 1, 2 and 3 use themes 2, 3 and 1, and neighbours in
        // a chunk need different themes. Five answers with 200 bytes of padding make over 1000
        // bytes a poll: at most 3 fit into 4000, so 40 polls need at least 14 chunks.
        for (int i = 1; i <= 40; ++i)
            polls.append(poll(i, QString::number(1 + i % 3), 5, QString(200, u'x')));
        polls.append(poll(41, u"1"_s, 1, QString(20000, u'y'))); // larger than a chunk: alone
        polls.append(poll(42, u"2"_s));
        const auto backup =
            BackupDocument::parse(bytes(document({theme(1), theme(2), theme(3), theme(9)}, polls)), nullptr);
        QVERIFY(backup);

        constexpr qint64 kMax = 4000;
        const QList<QByteArray> parts = backup->chunks(kMax);
        QVERIFY(parts.size() > 5);
        QStringList all;
        for (const QByteArray& part : parts) {
            QString error;
            const auto chunk = BackupDocument::parse(part, &error);
            QVERIFY2(chunk, qPrintable(error));
            const QStringList ids = pollIds(part);
            // A poll cannot be split, so only a chunk holding a single poll may exceed the limit.
            QVERIFY(part.size() <= kMax || ids.size() == 1);
            all += ids;
            QSet<QString> wanted;
            for (const QJsonValue& p : QJsonDocument::fromJson(part).object().value(u"polls").toArray())
                wanted.insert(p.toObject().value(u"theme_id").toString());
            // Together with the loop below this checks both directions: no theme without a use,
            // none missing. Theme 9 has no poll and is allowed in the first chunk alone. The
            // address comparison works because part is a reference into parts; a copy would never
            // match.
            for (const QString& t : themeIds(part))
                QVERIFY(wanted.contains(t) || (t == u"9"_s && &part == &parts.first()));
            for (const QString& t : wanted)
                QVERIFY(themeIds(part).contains(t));
            QCOMPARE(chunk->summary().hasCounts, true);
        }
        QStringList expected;
        for (int i = 1; i <= 42; ++i)
            expected.append(QString::number(i));
        QCOMPARE(all, expected);
        QVERIFY(themeIds(parts.first()).contains(u"9"_s));
        // Poll 41 carries 20000 bytes of padding and poll 42 follows in a chunk of its own, so the
        // oversized chunk is the last but one.
        QCOMPARE(parts.at(parts.size() - 2).size() > kMax, true);

        // A big limit: the whole document in one chunk, texts unchanged.
        const QList<QByteArray> one = backup->chunks(qint64(2) << 20);
        QCOMPARE(one.size(), 1);
        // Compares whole polls, not just ids, so a changed answer, vote or special character fails
        // here.
        QCOMPARE(QJsonDocument::fromJson(one.first()).object().value(u"polls").toArray(), polls);
    }

    void chunksOfEmptySite()
    {
        const auto backup = BackupDocument::parse(bytes(document({theme(1)}, {})), nullptr);
        QVERIFY(backup);
        const QList<QByteArray> parts = backup->chunks(1000);
        QCOMPARE(parts.size(), 1); // a replace must still be sent, and the themes with it
        QCOMPARE(themeIds(parts.first()), QStringList{u"1"_s});
    }

    void subset()
    {
        const auto backup = BackupDocument::parse(
            bytes(document({theme(1), theme(2), theme(3)}, {poll(7, u"1"_s), poll(8, u"2"_s), poll(9, u"1"_s)})),
            nullptr);
        QVERIFY(backup);
        // The ids are asked for as 9, 7 and 404. The result follows the order of the backup, hence
        // 7 before 9, and the unknown id is ignored without an error.
        const QByteArray part = backup->subset({u"9"_s, u"7"_s, u"404"_s});
        QCOMPARE(pollIds(part), (QStringList{u"7"_s, u"9"_s}));
        // Both chosen polls use theme 1, which appears once. Theme 2 goes with poll 8, and theme
        // 3, used by no poll, is left out too, unlike in chunks().
        QCOMPARE(themeIds(part), QStringList{u"1"_s});
        const auto reread = BackupDocument::parse(part, nullptr);
        QVERIFY(reread);
        QCOMPARE(reread->summary().site, u"https://example.org/polls/"_s);
        QCOMPARE(pollIds(backup->subset({})), QStringList());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBackupDocument)
#include "TestBackupDocument.moc"
