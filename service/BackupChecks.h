#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The rules a backup document keeps, shared by the reader of a whole document and the check of one
// that arrives a piece at a time, so that both refuse the same documents with the same words.
namespace BackupChecks {

inline constexpr int kVersion = 1;

// A whole number of at least min, within what a double holds exactly.
[[nodiscard]] bool isWhole(const QJsonValue& v, qint64 min = 0);
// The id as digits, or empty when it is none (ids are text; other tools' whole numbers are taken too).
[[nodiscard]] QString idOf(const QJsonValue& v);
// Why the root's own values (format, version, counts, the texts) make no backup, or empty; the
// lists are not looked at.
[[nodiscard]] QString headProblem(const QJsonObject& root);
// Why the theme at place `place` (from 1) is malformed, or empty.
[[nodiscard]] QString themeProblem(const QJsonValue& theme, qsizetype place);
// Why the poll at `place` is malformed, or empty; with counts every answer needs its votes.
[[nodiscard]] QString pollProblem(const QJsonValue& poll, qsizetype place, bool counts);
[[nodiscard]] QString twiceText(bool poll, const QString& id);
[[nodiscard]] QString noListsText();

} // namespace BackupChecks
