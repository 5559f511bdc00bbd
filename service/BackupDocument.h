#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A site's backup as the scripts write it: one UTF-8 JSON document ("format": "quorvex-backup",
// "version": 1) holding themes, polls with every field and answer, schedules, result visibility
// and, when asked for, the counts. Documented in docs/trash-and-backup.md; other tools may read it.

struct TBackupSummary
{
    int version = 0;
    QString createdAt; // the site's local time when it was written
    QString site;      // the site address it came from
    qint64 polls = 0;
    qint64 themes = 0;
    qint64 votes = 0; // sum of the answers' counts; 0 without counts
    bool hasCounts = false;
};

struct TBackupPoll
{
    QString id;
    QString title;
};

class BackupDocument
{
public:
    // Nullopt, with a sentence for the user in error, for anything that is not a backup this
    // program can restore (not JSON, another format, a newer version, a malformed poll or theme).
    [[nodiscard]] static std::optional<BackupDocument> parse(QByteArrayView json, QString* error);

    [[nodiscard]] TBackupSummary summary() const;
    [[nodiscard]] QList<TBackupPoll> polls() const;

    // Self-contained documents of at most about maxBytes each (a poll larger than that travels
    // alone), each with the themes its polls use, in the order of the polls.
    [[nodiscard]] QList<QByteArray> chunks(qint64 maxBytes) const;
    // The same document holding only these polls (and their themes).
    [[nodiscard]] QByteArray subset(const QStringList& pollIds) const;

private:
    QJsonObject m_root;
};
