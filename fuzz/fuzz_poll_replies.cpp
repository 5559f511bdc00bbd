// The actions script's reply grammars: the poll list (action 5), one poll (action 9), the theme list (action
// 11), the integrity, discard, preview and spread replies (26, 28, 41, 43), the voting codes' (44 to 46) and who
// may frame the polls (47), with the value escapes. Raw replies must parse without fault; replies built from
// records must give the records back.
#include "FuzzSupport.h"
#include "service/PollCodes.h"
#include "service/PollInsight.h"
#include "service/PollIntegrity.h"
#include "service/PollRecords.h"
#include "service/PollService.h"
#include "service/SiteFraming.h"
#include "service/WireCodec.h"

#include <QStringList>

namespace {

// Joins the values into one record in the reply's form: two values 7 and Y become "7","Y". It
// escapes nothing itself, so a value that may hold any text has to go through EncodeWireValue
// first.
QString quoted(const QStringList& values)
{
    return u'"' + values.join(QStringLiteral("\",\"")) + u'"';
}

// Gives one arbitrary text to the parsers in turn. Where an output is first set to "kept" or -1, a
// parser that refuses the reply after writing part of its result is caught by the changed marker.
void rawReply(const QString& reply)
{
    QList<TPollRow> rows;
    (void)TPollService::ParsePollList(reply, rows);
    TPollRecord record;
    record.poll_title = QStringLiteral("kept");
    if (!TPollService::ParsePoll(reply, record))
        FUZZ_CHECK(record.poll_title == u"kept"); // a refused reply changes nothing
    QStringList themeLines;
    // A line the list parser accepts must also be readable by the three functions that take a
    // single line. Their results are dropped, because arbitrary text has no expected value to
    // compare with.
    if (TPollService::ParseThemeList(reply, themeLines)) {
        for (const QString& line : std::as_const(themeLines)) {
            (void)ParseThemeLine(line);
            (void)ThemeIdOfLine(line);
            (void)ThemeTitleOfLine(line);
        }
    }
    TPollIntegrity integrity;
    integrity.pollId = QStringLiteral("kept");
    if (PollInsight::ParseIntegrity(reply, integrity)) {
        for (const TIntegrityNetwork& n : std::as_const(integrity.networks))
            FUZZ_CHECK(n.label.size() == 8); // never anything that could be an address
        (void)integrity.hourlySeries();
    } else {
        FUZZ_CHECK(integrity.pollId == u"kept");
    }
    TDiscardPreview preview;
    preview.firstHour = QStringLiteral("kept");
    // A block may come without a wide label, so an empty one passes here, while the entries of the
    // wide list itself must always have a key of eight characters starting with w.
    if (PollInsight::ParseDiscardPreview(reply, preview)) {
        for (const TPreviewBlock& b : std::as_const(preview.blocks))
            FUZZ_CHECK(b.label.size() == 8 && (b.wide.isEmpty() || b.wide.startsWith(u'w')));
        for (const TCountOf& w : std::as_const(preview.wide))
            FUZZ_CHECK(w.key.size() == 8 && w.key.startsWith(u'w'));
    } else {
        FUZZ_CHECK(preview.firstHour == u"kept");
    }
    TPollSpread spread;
    spread.surge = -1;
    if (PollInsight::ParseSpread(reply, spread)) {
        for (const TWideBlock& w : std::as_const(spread.wide))
            FUZZ_CHECK(w.label.size() == 8 && w.label.startsWith(u'w'));
    } else {
        FUZZ_CHECK(spread.surge == -1);
    }
    QString discardId = QStringLiteral("kept");
    qint64 votes = -1;
    // Both outputs are checked together: a refusal may set neither the id nor the vote count.
    if (!PollInsight::ParseDiscard(reply, discardId, votes))
        FUZZ_CHECK(discardId == u"kept" && votes == -1);
    TSiteFraming framing;
    framing.origins = QStringList{QStringLiteral("kept")};
    if (SiteFraming::ParseFraming(reply, framing)) {
        // Only origins as the scripts store them: nothing that could change the header they go into.
        for (const QString& origin : framing.origins + framing.fileOrigins)
            FUZZ_CHECK(SiteFraming::NormalOrigin(origin) == origin && !origin.contains(u' ') && !origin.contains(u';'));
    } else {
        FUZZ_CHECK(framing.origins == QStringList{QStringLiteral("kept")});
    }
    // Runs on the whole reply, whether or not ParseFraming took it. An empty result means refused;
    // any other result must be a fixed point, so that normalising a stored origin again cannot
    // alter it.
    const QString origin = SiteFraming::NormalOrigin(reply);
    FUZZ_CHECK(origin.isEmpty() || SiteFraming::NormalOrigin(origin) == origin);
    QStringList codes{QStringLiteral("kept")};
    if (PollCodes::ParseMade(reply, codes)) {
        for (const QString& code : std::as_const(codes))
            FUZZ_CHECK(PollCodes::Normal(code) == code); // only codes, in the form people are shown
    } else {
        FUZZ_CHECK(codes == QStringList{QStringLiteral("kept")});
    }
    // Used and revoked codes are each held against the number made, not their sum.
    TCodeCounts counts;
    counts.pollId = QStringLiteral("kept");
    if (PollCodes::ParseCounts(reply, counts))
        FUZZ_CHECK(counts.used <= counts.made && counts.revoked <= counts.made);
    else
        FUZZ_CHECK(counts.pollId == u"kept");
    const QString normal = PollCodes::Normal(reply);
    FUZZ_CHECK(normal.isEmpty() || PollCodes::Normal(normal) == normal);
    (void)DecodeWireValue(reply);
}

// Builds up to four rows, keeping each both as a record to expect and as reply text, then compares
// what the parser returns, order included. Titles and descriptions may hold quotes or ^, so this
// also tests that the escapes keep such characters from being taken for separators.
void pollListRoundTrip(FuzzedDataProvider& in)
{
    QList<TPollRow> sent;
    QStringList records;
    const int count = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        TPollRow row;
        // An unsigned number gives digits only, so the id goes into the record without
        // EncodeWireValue.
        row.pollId = QString::number(in.ConsumeIntegral<quint32>());
        row.title = Fuzz::wireText(in);
        // The list sends a description's line breaks as blanks.
        row.description = Fuzz::wireText(in).replace(u'\r', u' ').replace(u'\n', u' ');
        const bool active = in.ConsumeBool();
        row.active = active;
        records.append(quoted({row.pollId, EncodeWireValue(row.title), EncodeWireValue(row.description),
                               active ? QStringLiteral("Y") : QStringLiteral("N")}));
        sent.append(row);
    }
    // The closing record. With a count of 0 the reply is just OK, which must be accepted as an
    // empty list.
    records.append(QStringLiteral("OK"));
    QList<TPollRow> rows;
    FUZZ_CHECK(TPollService::ParsePollList(records.join(u'^'), rows));
    FUZZ_CHECK(rows == sent);
}

// Sends one poll with random texts and fixed flags and numbers, and expects each value back in its
// own field.
void pollRoundTrip(FuzzedDataProvider& in)
{
    QStringList texts;
    for (int i = 0; i < 9; ++i)
        texts.append(Fuzz::wireText(in));
    QStringList answers;
    const int count = in.ConsumeIntegralInRange(0, 5);
    for (int i = 0; i < count; ++i) {
        // A separator inside an answer would split it in two, so it is taken out first. An answer
        // left empty by that is skipped, so five draws may give fewer than five answers.
        const QString answer = Fuzz::wireText(in, 16).remove(kAnswerSeparator);
        if (!answer.isEmpty())
            answers.append(answer);
    }
    const QString id = QString::number(in.ConsumeIntegral<quint32>());
    // Any int, negative ones included, has to survive the trip through decimal text.
    const int width = in.ConsumeIntegral<int>();
    // The order here is the order in which ParsePoll reads the fields, so a value moved or added
    // shifts those after it. The answers are encoded twice: EncodeAnswers makes one text of the
    // list, then EncodeWireValue escapes that text like any other value.
    const QStringList values{id,
                             EncodeWireValue(texts[0]),
                             QString::number(width),
                             QStringLiteral("1"),
                             EncodeWireValue(texts[1]),
                             QStringLiteral("Y"),
                             EncodeWireValue(texts[2]),
                             QStringLiteral("N"),
                             EncodeWireValue(texts[3]),
                             EncodeWireValue(texts[4]),
                             EncodeWireValue(texts[5]),
                             QStringLiteral("Y"),
                             EncodeWireValue(texts[6]),
                             EncodeWireValue(texts[7]),
                             QStringLiteral("2"),
                             EncodeWireValue(texts[8]),
                             QStringLiteral("3"),
                             EncodeWireValue(EncodeAnswers(answers))};
    TPollRecord r;
    FUZZ_CHECK(TPollService::ParsePoll(quoted(values) + QStringLiteral("^OK"), r));
    // These match the constants sent above: unit 1, status Y, header N, footer Y, type 2 and theme
    // 3.
    FUZZ_CHECK(r.poll_id == id && r.poll_width == width && r.poll_unit == 1 && r.poll_status && !r.poll_headervisible &&
               r.poll_footervisible && r.poll_type == 2 && r.theme_id == u"3");
    // Must list the fields in the order their texts were sent: texts[0] is the title, texts[8] the
    // question.
    const QStringList got{r.poll_title,       r.poll_desc,      r.poll_headertitle, r.poll_headerurl, r.poll_headerimg,
                          r.poll_footertitle, r.poll_footerurl, r.poll_footerimg,   r.poll_question};
    FUZZ_CHECK(got == texts);
    FUZZ_CHECK(r.pollanswers == answers);
}

// Sends one theme as a whole list reply, then reads the resulting line back in full and through
// the two shortcuts for id and title.
void themeRoundTrip(FuzzedDataProvider& in)
{
    TThemeRecord theme;
    QStringList encoded;
    // Fills the record and its encoded copy in step, so one index means the same field in both.
    for (auto& value : theme.values) {
        value = Fuzz::wireText(in, 24);
        encoded.append(EncodeWireValue(value));
    }
    // Ids and font sizes are plain numbers on the wire; their quotes are what the client strips.
    theme.at(TThemeRecord::Id) = QString::number(in.ConsumeIntegral<quint16>());
    theme.at(TThemeRecord::AnswFontSize) = QString::number(in.ConsumeIntegral<quint8>());
    // The encoded copy still holds the random text drawn for these two fields; without this the
    // reply and the expected record would differ.
    encoded[TThemeRecord::Id] = theme.at(TThemeRecord::Id);
    encoded[TThemeRecord::AnswFontSize] = theme.at(TThemeRecord::AnswFontSize);
    QStringList lines;
    FUZZ_CHECK(TPollService::ParseThemeList(quoted(encoded) + QStringLiteral("^OK"), lines));
    FUZZ_CHECK(lines.size() == 1);
    const TParsedThemeLine parsed = ParseThemeLine(lines.first());
    FUZZ_CHECK(parsed.ok);
    FUZZ_CHECK(parsed.record.values == theme.values);
    // The shortcuts must agree with the full parse, whatever quotes or separators the other fields
    // hold.
    FUZZ_CHECK(ThemeIdOfLine(lines.first()) == theme.at(TThemeRecord::Id));
    FUZZ_CHECK(ThemeTitleOfLine(lines.first()) == theme.at(TThemeRecord::Desc));
}

} // namespace

// The first number drawn picks the test and the rest of the input feeds it. FuzzedDataProvider
// takes such numbers from the end of the data, so a last byte of value 8 gives 8 % 5 = 3, the
// escape test. Empty input yields 0 throughout: the list test with no rows.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0:
        pollListRoundTrip(in);
        break;
    case 1:
        pollRoundTrip(in);
        break;
    case 2:
        themeRoundTrip(in);
        break;
    case 3: {
        // Takes all remaining bytes, so this text is not held to the 64 characters that fields
        // have elsewhere.
        const QString value = Fuzz::wireText(in.ConsumeRemainingBytesAsString());
        FUZZ_CHECK(DecodeWireValue(EncodeWireValue(value)) == value);
        break;
    }
    default:
        rawReply(Fuzz::wireText(in.ConsumeRemainingBytesAsString()));
        break;
    }
    // A failed property never gets here, since FUZZ_CHECK aborts; a reply that is merely refused
    // is a normal run.
    return 0;
}
